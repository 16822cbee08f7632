#pragma once
// A skeleton shown inside a canvas (ship and robot previews in the hangar): the same data and animation
// state as a skeleton in the world, posed only when drawn, its skeleton units scaled to canvas units.
// It advances in the animation step on frame time, or on real time when realTime is set, so previews
// keep moving while the game is paused. Taps pass through it unless it is made a raycast target.
//
// Template fields: "skeletonData", "skin", "animation", "loop", "timeScale", "realTime", "unitScale".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/IAnimated.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuad.h"

namespace eng {

class UiSkeleton : public Graphic, public IAnimated {
public:
    UiSkeleton() { raycastTarget = false; }

    std::string skeletonData;
    std::string skin;
    std::string animation;
    bool loop = true;
    float timeScale = 1;
    bool realTime = false;
    float unitScale = 100;  // canvas units per skeleton unit

    // Loads the named data and sets it; false (logged) when it cannot be loaded.
    bool SetData(std::string_view name);
    void SetData(std::shared_ptr<const skel::SkeletonData> data);  // with this component's skin and animation
    const std::shared_ptr<const skel::SkeletonData>& data() const { return skeleton_.data(); }
    skel::AnimationState& state() { poseDirty_ = true; return state_; }
    skel::Skeleton& skeleton() { poseDirty_ = true; return skeleton_; }
    const skel::Skeleton& Pose() const;  // the skeleton posed by its current animations
    // The visible sprite quads of the current pose in the node's own space (canvas units); the node's
    // transform takes them to the world.
    void CollectDrawItems(std::vector<skel::SkeletonDrawItem>& out) const;

    void Draw(UiDrawContext& ctx) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledDelta, float realDelta) override;
    void Reflect(Reflector& r) override;

private:
    mutable skel::Skeleton skeleton_;  // posed lazily, when drawn
    skel::AnimationState state_;
    mutable bool poseDirty_ = true;
    mutable std::vector<skel::SkeletonDrawItem> items_;
    mutable std::vector<UiQuad> quad_;
};

}  // namespace eng
