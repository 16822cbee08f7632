/*
 * Reads the player's position once per volley, so the three needles converge on the same point.
 */
#include "game/boss/Boss_9_Skill_3.h"

#include "game/boss/Boss_9.h"

namespace orbitwing {

void Boss_9_Skill_3::Fire() {
    const eng::Vec2 player = BossBase::PlayerPosition();
    Volley();
    for (eng::Vec2 from : sys->Muzzles()) Shot(BossBase::UnitToward(from, player), from, sys->records.param2);
    EndVolley();
}

}  // namespace orbitwing
