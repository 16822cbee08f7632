/*
 * Fires one curtain volley from the needle record: single shots from the sides, the fan from the
 * centre.
 */
#include "game/boss/Boss_9_Skill_2.h"

#include "game/boss/Boss_9.h"

namespace orbitwing {

void Boss_9_Skill_2::Fire() {
    const auto muzzles = sys->Muzzles();
    Volley();
    Shot(kDown, muzzles[0], sys->records.param2);
    Fan(80, 3, kDown, muzzles[1], sys->records.param2);
    Shot(kDown, muzzles[2], sys->records.param2);
    EndVolley();
}

}  // namespace orbitwing
