/*
 * Fires one needle per call from the boss's own position, not the muzzle, at a freshly drawn
 * angle.
 */
#include "game/boss/Boss_10_Skill_1.h"

#include "game/boss/Boss_10.h"
#include "game/core/GameConstant.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

void Boss_10_Skill_1::PlayAnim() {
    if (sys->anim) sys->anim->PlayAttack1();
}

void Boss_10_Skill_1::Fire() {
    Shot(QCoreExt::Rotate(kDown, GameConstant::rnd.Range(-angle, angle)), sys->transform().position().xy(),
         sys->records.param2);
}

// timeCount includes the wind-up, so the defaults leave about 2 - 0.5 = 1.5 s of firing.
bool Boss_10_Skill_1::IsOver() const { return BossBase::Reached(timeCount, timePerformShot); }

}  // namespace orbitwing
