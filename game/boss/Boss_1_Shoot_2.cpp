/*
 * Gives the repeating-fire base an orb record, a fan aimed straight down and an entry animation.
 */
#include "game/boss/Boss_1_Shoot_2.h"

#include "game/boss/BossBullet.h"
#include "game/boss/Boss_1.h"

namespace orbitwing {

std::shared_ptr<BulletParam> Boss_1_Shoot_2::MakeRecord() {
    return BossBullet::Make(sprite, BossBullet::Orb(3, {0, 0.25f}), 1, 2);
}

void Boss_1_Shoot_2::FireOnce() { Fan(angle, shootCount, kDown, sys->transform().position().xy(), bulletParam); }

// Without an animation component the clip is skipped and the attack goes on.
void Boss_1_Shoot_2::OnEntry() {
    if (sys->anim) sys->anim->PlayThenIdle("attack2");
}

}  // namespace orbitwing
