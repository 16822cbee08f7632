#pragma once
// A skeleton in the world: its data by name, a skin, an animation state advanced in the animation step
// (on frame time, or on real time when realTime is set) and a pose computed only when someone asks for
// it (the renderer), so headless runs pay for timing only.
//
// Template fields: "skeletonData" ("ske_duck" = skeletons/ske_duck.skel.json), "skin" ("" = default),
// "animation" and "loop" (played on track 0 when the data is set), "timeScale", "realTime".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/IAnimated.h"
#include "engine/object/Behaviour.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawItem.h"

namespace eng::skel {

class SkeletonAnimation : public Behaviour, public IAnimated {
public:
    std::string skeletonData;
    std::string skin;
    std::string animation;
    bool loop = true;
    float timeScale = 1;   // multiplies every track
    bool realTime = false;

    void Reflect(Reflector& r) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledDelta, float realDelta) override;

    // Loads the named data and sets it; false (logged) when it cannot be loaded.
    bool SetData(std::string_view name);
    // A new skeleton and animation state for the data, with this component's skin and initial animation.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return skeleton_.data(); }

    // The state and skeleton to change; the pose is recomputed when next asked for.
    AnimationState& state() { poseDirty_ = true; return state_; }
    Skeleton& skeleton() { poseDirty_ = true; return skeleton_; }
    // The skeleton posed by the current animations, bones placed in skeleton space.
    const Skeleton& Pose();
    // The visible sprite quads of the current pose, placed by this node's world transform.
    void CollectDrawItems(std::vector<SkeletonDrawItem>& out);

private:
    Skeleton skeleton_;
    AnimationState state_;
    bool poseDirty_ = true;
};

}  // namespace eng::skel
