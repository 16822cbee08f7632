/*
 * Plays named clips on track 0 of the skeleton found among the children at creation; with no
 * skeleton, both play calls do nothing.
 */
#include "game/boss/BossAnim.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(BossAnim);

void BossAnim::OnCreate() { skeAnim = node().GetComponentInChildren<eng::skel::SkeletonAnimation>(true); }

void BossAnim::PlayAnim(std::string_view name, bool isLoop) {
    if (eng::skel::SkeletonAnimation* anim = skeAnim.get()) anim->state().SetAnimation(0, name, isLoop);
}

void BossAnim::PlayThenIdle(std::string_view name) {
    eng::skel::SkeletonAnimation* anim = skeAnim.get();
    if (!anim) return;
    anim->state().SetAnimation(0, name, false);
    // Added after the one-shot clip on the same track, so the clip plays before idle.
    anim->state().AddAnimation(0, IDLE, true, 0);
}

}  // namespace orbitwing
