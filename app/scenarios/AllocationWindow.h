#pragma once
// Counts a run's heap allocations from the end of its warm-up to its last frame, for a result's
// "allocationsAfterWarmup": the battle scenarios show with it that nothing allocates once warmed up.
#include <cmath>

#include "app/scenarios/AllocationCount.h"
#include "app/scenarios/Scenario.h"

namespace orbitwing {

class AllocationWindow {
public:
    static constexpr long kWarmupFrames = 120;

    // After each frame of the run; counting ends with the last frame, before the runner writes its result.
    void OnFrame(const ScenarioContext& ctx, long defaultFrames) {
        ++frames_;
        if (frames_ == kWarmupFrames) {
            AllocationCount::Start();
            counting_ = true;
        }
        if (counting_ && frames_ >= LastFrame(ctx.options, defaultFrames)) {
            allocations_ = AllocationCount::Stop();
            counting_ = false;
            counted_ = true;
        }
    }
    // The count; -1 when the counting allocator is not in this program or the run ended inside the warm-up.
    long Result() const { return AllocationCount::Installed() && counted_ ? allocations_ : -1; }

    // The run's last frame, as the runner works it out.
    static long LastFrame(const RunOptions& o, long defaultFrames) {
        if (o.frames >= 0) return o.frames;
        if (o.seconds >= 0) return static_cast<long>(std::ceil(o.seconds / o.dt - 1e-9));
        return defaultFrames;
    }

private:
    long frames_ = 0;
    bool counting_ = false;
    bool counted_ = false;
    long allocations_ = 0;
};

}  // namespace orbitwing
