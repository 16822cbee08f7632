/*
 * Joins a skeleton player to the engine: enabling registers it with the animation and render
 * systems, disabling takes it out of both, and drawing gets the skeleton through Pose() and places
 * its quads by the node's transform.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Engine.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/RenderSystem.h"

namespace eng::skel {

ENG_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Reflect(Reflector& r) {
    ReflectPlayer(r);
    r("sortingLayer", sortingLayer);
    r("sortingOrder", sortingOrder);
}

void SkeletonAnimation::OnCreate() { SetDataFromTemplate(); }
void SkeletonAnimation::OnEnable() {
    AnimationSystem::AddToCurrent(*this);
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Add(*this);
}
void SkeletonAnimation::OnDisable() {
    AnimationSystem::RemoveFromCurrent(*this);
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Remove(*this);
}

void SkeletonAnimation::CollectDrawItems(std::vector<SkeletonDrawItem>& out) {
    // The node's world transform as a 2D pose: where its origin and unit axes land.
    const Transform& t = transform();
    Vec2 origin = t.TransformPoint({0, 0, 0}).xy();
    // Subtracting the origin leaves pure axes: with an unturned node at (3, 1) and scale 2, (1, 0,
    // 0) lands at (5, 1), giving the x axis (2, 0).
    Affine2 placement{t.TransformPoint({1, 0, 0}).xy() - origin, t.TransformPoint({0, 1, 0}).xy() - origin, origin};
    Pose().CollectDrawItems(placement, out);
}

}  // namespace eng::skel
