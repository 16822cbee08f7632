#pragma once
// Every running tween of an engine, advanced once a frame in the tween step (after the routines).
//
// Tweens live in slots with a generation, so handles are weak and nothing is allocated per frame once
// the tweens exist: a slot freed during the step is reused only after the step, and a tween made during
// the step (from a completion, say) first moves in the next frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class TweenManager {
public:
    // Drives a value from the eased progress k (0 at the start, 1 at the end; overshoots with OutBack).
    // first is true on the tween's first application: read the start value then.
    using Apply = std::function<void(float k, bool first)>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's tweens.
    static TweenManager& Current();

    // A new tween over seconds, first applied in the next tween step.
    TweenHandle Start(Apply apply, float seconds);
    // One tween step: scaled and real seconds of this frame.
    void Step(double scaledDelta, double realDelta);
    // Kills every tween whose target is the object.
    void KillTarget(const Object& object, bool complete);
    int liveCount() const { return live_; }

private:
    friend class TweenHandle;
    struct Tween {
        uint32_t generation = 1;
        bool live = false;
        bool started = false;
        bool realTime = false;
        bool hasTarget = false;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1;                 // cycles in all; negative = forever
        int cycle = 0;                 // the cycle playing now
        double duration = 0;
        double elapsed = 0;            // inside the current cycle
        uint64_t bornInStep = 0;       // the step that was running when it was made
        ObjectId target;
        Apply apply;
        std::function<float(float)> customEase;
        std::function<void()> onComplete;
    };

    Tween* Get(uint32_t manager, uint32_t index, uint32_t generation);
    float Eased(const Tween& t, float progress) const;
    float EndProgress(const Tween& t) const;  // k of the value the tween ends on
    bool TargetGone(const Tween& t) const;
    // Applies the end value (unless the target is gone), ends the tween, then runs its completion.
    void Complete(uint32_t index);
    void Release(uint32_t index);             // ends the tween; the slot is reused after the step
    void DropFreed();                         // the step is over: callbacks of ended tweens go

    uint32_t serial_;
    std::deque<Tween> tweens_;                // a deque keeps slots in place while new ones are added
    std::vector<uint32_t> free_;
    std::vector<uint32_t> freedInStep_;
    uint64_t step_ = 0;
    bool stepping_ = false;
    int live_ = 0;
};

}  // namespace eng
