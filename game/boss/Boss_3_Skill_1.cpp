/*
 * Gives the repeating-fire base a needle record, a downward fan from the boss's muzzle and an
 * entry animation.
 */
#include "game/boss/Boss_3_Skill_1.h"

#include "engine/object/Node.h"
#include "game/boss/BossBullet.h"
#include "game/boss/Boss_3.h"

namespace orbitwing {

std::shared_ptr<BulletParam> Boss_3_Skill_1::MakeRecord() { return BossBullet::Make(sprite, BossBullet::Needle(2), 3, 1); }

void Boss_3_Skill_1::FireOnce() { Fan(angle, shootCount, kDown, sys->MuzzlePosition(), bulletParam); }

// Without a rig the clip is skipped.
void Boss_3_Skill_1::OnEntry() {
    if (sys->anim) sys->anim->PlayThenIdle("attack");
}

}  // namespace orbitwing
