#pragma once
// Something the animation step of the frame advances: clip players, skeletons (and later UI skeletons).
namespace eng {

class IAnimated {
public:
    virtual ~IAnimated() = default;
    // One frame: scaled seconds (zero at time scale 0) and real seconds; each picks its clock.
    virtual void AdvanceAnimation(float scaledDelta, float realDelta) = 0;
};

}  // namespace eng
