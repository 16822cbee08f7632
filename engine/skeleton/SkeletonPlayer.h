#pragma once
// What a skeleton component plays, wherever it is drawn: its data by name, a skin, an animation state
// advanced in the animation step (on frame time, or on real time when realTime is set) and a pose computed
// only when someone asks for it, so headless runs pay for timing only. SkeletonAnimation (in the world)
// and UiSkeleton (on a canvas) are this player plus where and how they draw.
//
// Template fields: "skeletonData" ("ske_duck" = skeletons/ske_duck.skel.json), "skin" ("" = default),
// "animation" and "loop" (played on track 0 when the data is set), "timeScale", "realTime".
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/IAnimated.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {
class Reflector;
}

namespace eng::skel {

class SkeletonPlayer : public IAnimated {
public:
    std::string skeletonData;
    std::string skin;
    std::string animation;
    bool loop = true;
    float timeScale = 1;   // multiplies every track
    bool realTime = false;

    // Loads the named data and sets it; false (logged) when it cannot be loaded.
    bool SetData(std::string_view name);
    // A new skeleton and animation state for the data, with this player's skin and initial animation.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return skeleton_.data(); }

    // The state and skeleton to change; the pose is recomputed when next asked for. A player whose
    // component has not been created yet (it waits under an inactive parent) loads its template's data
    // first, so what is chosen now is kept.
    AnimationState& state() { SetDataFromTemplate(); poseDirty_ = true; return state_; }
    Skeleton& skeleton() { SetDataFromTemplate(); poseDirty_ = true; return skeleton_; }
    // The skeleton posed by the current animations, bones placed in skeleton space.
    const Skeleton& Pose() const;

    // One frame of the chosen clock, times timeScale.
    void AdvanceAnimation(float scaledDelta, float realDelta) override;

protected:
    // The template fields above, for the owning component's Reflect.
    void ReflectPlayer(Reflector& r);
    // Sets the data named by the template, if any and if no data is set yet; tried once (the owning
    // component's OnCreate, or the first touch before it).
    void SetDataFromTemplate();

private:
    mutable Skeleton skeleton_;  // posed lazily, when drawn
    AnimationState state_;
    mutable bool poseDirty_ = true;
    bool templateTried_ = false;
};

}  // namespace eng::skel
