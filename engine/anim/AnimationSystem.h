#pragma once
// The animation step of the frame (after the tweens, before the late updates): advances every enabled
// animated component once, in the order they were enabled. Components join when enabled and leave when
// disabled; one that joins during the step first moves in the next frame.
#include <cstddef>
#include <vector>

#include "engine/anim/IAnimated.h"

namespace eng {

class AnimationSystem {
public:
    // The running engine's animation step.
    static AnimationSystem& Current();
    // Does nothing when no engine runs (a component torn down after its engine).
    static void AddToCurrent(IAnimated& animated);
    static void RemoveFromCurrent(IAnimated& animated);

    void Add(IAnimated& animated);
    void Remove(IAnimated& animated);
    void Advance(double scaledDelta, double realDelta);
    size_t count() const { return members_.size() - holes_; }

private:
    std::vector<IAnimated*> members_;
    size_t holes_ = 0;        // members removed during the step, dropped after it
    bool advancing_ = false;
};

}  // namespace eng
