#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng::skel {

ENG_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Reflect(Reflector& r) {
    r("skeletonData", skeletonData);
    r("skin", skin);
    r("animation", animation);
    r("loop", loop);
    r("timeScale", timeScale);
    r("realTime", realTime);
}

void SkeletonAnimation::OnCreate() {
    if (!skeletonData.empty()) SetData(skeletonData);
}
void SkeletonAnimation::OnEnable() { AnimationSystem::AddToCurrent(*this); }
void SkeletonAnimation::OnDisable() { AnimationSystem::RemoveFromCurrent(*this); }

bool SkeletonAnimation::SetData(std::string_view name) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(name);
    if (!data) return false;
    skeletonData = std::string(name);
    SetData(std::move(data));
    return true;
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    skeleton_ = Skeleton(data);
    state_.SetData(std::move(data));
    if (!skin.empty()) skeleton_.SetSkin(skin);
    if (!animation.empty()) state_.SetAnimation(0, animation, loop);
    poseDirty_ = true;
}

void SkeletonAnimation::AdvanceAnimation(float scaledDelta, float realDelta) {
    float dt = (realTime ? realDelta : scaledDelta) * timeScale;
    if (dt == 0) return;
    state_.Update(dt);
    poseDirty_ = true;
}

const Skeleton& SkeletonAnimation::Pose() {
    if (poseDirty_) {
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
        poseDirty_ = false;
    }
    return skeleton_;
}

void SkeletonAnimation::CollectDrawItems(std::vector<SkeletonDrawItem>& out) {
    const Skeleton& posed = Pose();
    // The node's world transform as a 2D pose: where its origin and unit axes land.
    const Transform& t = transform();
    Vec2 origin = t.TransformPoint({0, 0, 0}).xy();
    Affine2 placement{t.TransformPoint({1, 0, 0}).xy() - origin, t.TransformPoint({0, 1, 0}).xy() - origin, origin};
    posed.CollectDrawItems(placement, out);
}

}  // namespace eng::skel
