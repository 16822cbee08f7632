/*
 * Gives the repeating-fire base its bullet record, its single randomly turned shot and its entry
 * animation.
 */
#include "game/boss/Boss_1_Shoot_1.h"

#include "game/boss/BossBullet.h"
#include "game/boss/Boss_1.h"
#include "game/core/GameConstant.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

std::shared_ptr<BulletParam> Boss_1_Shoot_1::MakeRecord() {
    return BossBullet::Make(sprite, BossBullet::Orb(3, {0, 0.3f}), 1, 1);
}

void Boss_1_Shoot_1::FireOnce() {
    // With angle at 80 the draw covers 160 degrees centred on straight down, and each bullet gets
    // its own.
    const eng::Vec2 dir = QCoreExt::Rotate(kDown, GameConstant::rnd.Range(-angle, angle));
    Shot(dir, sys->transform().position().xy(), bulletParam);
}

void Boss_1_Shoot_1::OnEntry() {
    if (sys->anim) sys->anim->PlayThenIdle("attack1");
}

}  // namespace orbitwing
