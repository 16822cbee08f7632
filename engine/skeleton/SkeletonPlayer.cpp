/*
 * Loads skeleton data by name, advances its animations and poses the skeleton on request. SetData
 * replaces the skeleton and the animation state together; new data and elapsed time mark the pose
 * dirty, and the next Pose call applies the state and clears the mark.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/reflect/Reflector.h"

namespace eng::skel {

void SkeletonPlayer::ReflectPlayer(Reflector& r) {
    r("skeletonData", skeletonData);
    r("skin", skin);
    r("animation", animation);
    r("loop", loop);
    r("timeScale", timeScale);
    r("realTime", realTime);
}

void SkeletonPlayer::SetDataFromTemplate() {
    if (templateTried_) return;
    // Set before loading, so a failed load is not repeated at each later access.
    templateTried_ = true;
    if (!skeletonData.empty() && !skeleton_.data()) SetData(skeletonData);
}

bool SkeletonPlayer::SetData(std::string_view name) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(name);
    if (!data) return false;
    // Reached only once the load succeeded, so a failure keeps the old name and data.
    skeletonData = std::string(name);
    SetData(std::move(data));
    return true;
}

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
    skeleton_ = Skeleton(data);
    state_.SetData(std::move(data));
    if (!skin.empty()) skeleton_.SetSkin(skin);
    if (!animation.empty()) state_.SetAnimation(0, animation, loop);
    poseDirty_ = true;
}

void SkeletonPlayer::AdvanceAnimation(float scaledDelta, float realDelta) {
    float dt = (realTime ? realDelta : scaledDelta) * timeScale;
    // A zero step, as at timeScale 0, keeps the computed pose valid.
    if (dt == 0) return;
    state_.Update(dt);
    poseDirty_ = true;
}

const Skeleton& SkeletonPlayer::Pose() const {
    if (poseDirty_) {
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
        poseDirty_ = false;
    }
    return skeleton_;
}

}  // namespace eng::skel
