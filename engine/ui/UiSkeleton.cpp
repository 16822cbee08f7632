#include "engine/ui/UiSkeleton.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

ENG_COMPONENT(UiSkeleton);

void UiSkeleton::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("skeletonData", skeletonData);
    r("skin", skin);
    r("animation", animation);
    r("loop", loop);
    r("timeScale", timeScale);
    r("realTime", realTime);
    r("unitScale", unitScale);
}

void UiSkeleton::OnCreate() {
    if (!skeletonData.empty()) SetData(skeletonData);
}
void UiSkeleton::OnEnable() { AnimationSystem::AddToCurrent(*this); }
void UiSkeleton::OnDisable() { AnimationSystem::RemoveFromCurrent(*this); }

bool UiSkeleton::SetData(std::string_view name) {
    std::shared_ptr<const skel::SkeletonData> data = skel::SkeletonData::Load(name);
    if (!data) return false;
    skeletonData = std::string(name);
    SetData(std::move(data));
    return true;
}

void UiSkeleton::SetData(std::shared_ptr<const skel::SkeletonData> data) {
    skeleton_ = skel::Skeleton(data);
    state_.SetData(std::move(data));
    if (!skin.empty()) skeleton_.SetSkin(skin);
    if (!animation.empty()) state_.SetAnimation(0, animation, loop);
    poseDirty_ = true;
}

void UiSkeleton::AdvanceAnimation(float scaledDelta, float realDelta) {
    float dt = (realTime ? realDelta : scaledDelta) * timeScale;
    if (dt == 0) return;
    state_.Update(dt);
    poseDirty_ = true;
}

const skel::Skeleton& UiSkeleton::Pose() {
    if (poseDirty_) {
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
        poseDirty_ = false;
    }
    return skeleton_;
}

void UiSkeleton::CollectDrawItems(std::vector<skel::SkeletonDrawItem>& out) {
    const skel::Skeleton& posed = Pose();
    // In the node's own space: the canvas's plane may face any way in the world (a camera canvas).
    Affine2 placement{{unitScale, 0}, {0, unitScale}, {0, 0}};
    posed.CollectDrawItems(placement, out);
}

}  // namespace eng
