/*
 * Turns the aim before each volley, so the first leaves 20 degrees off straight down; curAngle
 * sums the turns to end the attack.
 */
#include "game/boss/Boss_10_Skill_4.h"

#include "game/boss/Boss_10.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

void Boss_10_Skill_4::OnEntry() {
    curAngle = 0;
    dir = kDown;
}

void Boss_10_Skill_4::Fire() {
    curAngle += increaseAngle;
    dir = QCoreExt::Rotate(dir, increaseAngle);
    Fan(angleShoot, shoot, dir, sys->MuzzlePosition(), sys->records.param1);
}

}  // namespace orbitwing
