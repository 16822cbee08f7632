/*
 * Looks up the skeletal animation in Setup and plays named animations on its track 0; while
 * skeAnim is empty, PlayAnim does nothing and returns null.
 */
#include "game/fx/SkeletonSystem.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(SkeletonSystem);

void SkeletonSystem::Setup() { skeAnim = node().GetComponentInChildren<eng::skel::SkeletonAnimation>(true); }

eng::skel::TrackEntry* SkeletonSystem::PlayAnim(std::string_view name, bool loop) {
    eng::skel::SkeletonAnimation* anim = skeAnim.get();
    return anim ? anim->state().SetAnimation(0, name, loop) : nullptr;
}

}  // namespace orbitwing
