/*
 * Fires one fan per call and counts it towards shootTimes.
 */
#include "game/boss/Boss_10_Skill_3.h"

#include "game/boss/Boss_10.h"

namespace orbitwing {

void Boss_10_Skill_3::Fire() {
    Fan(angle, shoot, kDown, sys->MuzzlePosition(), sys->records.param2);
    ++shootCount;
}

}  // namespace orbitwing
