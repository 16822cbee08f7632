/*
 * Fires a limited number of fan volleys, counted in curShootTime, which each entry sets back to
 * zero.
 */
#include "game/boss/Boss_9_Skill_1.h"

#include "game/boss/Boss_9.h"

namespace orbitwing {

void Boss_9_Skill_1::OnEntry() {
    curShootTime = 0;
    rofCount = rof;  // the first volley goes on the first frame
}

void Boss_9_Skill_1::Fire() {
    // With a volley at the start and one every 2 s, a fourth could fall due around 6 s; the cap
    // drops it.
    if (curShootTime >= shootTime) return;
    ++curShootTime;
    Volley();
    for (eng::Vec2 from : sys->Muzzles()) Fan(angle, shootCount, kDown, from, sys->records.param1);
    EndVolley();
}

void Boss_9_Skill_1::ReflectMore(eng::Reflector& r) {
    r("shootCount", shootCount);
    r("angle", angle);
    r("shootTime", shootTime);
}

}  // namespace orbitwing
