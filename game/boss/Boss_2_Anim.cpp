/*
 * Queues both racks and the return to idle in one call: with 1.34 s steps, attack_3 starts at 1.34
 * s and idle at 2.68 s.
 */
#include "game/boss/Boss_2_Anim.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_2_Anim);

void Boss_2_Anim::Skill2() {
    eng::skel::SkeletonAnimation* anim = skeAnim.get();
    if (!anim) return;
    anim->state().SetAnimation(0, ATK_2, false);
    anim->state().AddAnimation(0, ATK_3, false, kRackTime);
    anim->state().AddAnimation(0, IDLE, true, kRackTime);
}

}  // namespace orbitwing
