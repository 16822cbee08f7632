#pragma once
// A weak handle to a running tween, with the chained settings:
//
//   Tweens::LocalMoveX(arrow, x + 0.5f, 0.5f).loops(-1, LoopType::Yoyo);
//   Tweens::To(get, set, 0, 0.5f).realTime().onComplete([this] { Close(); });
//
// Every operation on a tween that has finished or was killed does nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

class Object;

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& ease(Ease ease, std::function<float(float)> custom = {});  // default OutQuad
    // Number of cycles (1 by default); -1 loops forever. A yoyo cycle is one way, so 2 is there and back.
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    // Advances on real time, so it keeps running at time scale 0 (panels, fades).
    TweenHandle& realTime(bool value = true);
    // Runs in the tween step of the frame the end value is applied, or at Kill(true).
    TweenHandle& onComplete(std::function<void()> fn);
    // Killed, without completion, as soon as the object is destroyed.
    TweenHandle& target(const Object& object);

    // Stops the tween; with complete, the end value is applied and the completion runs first.
    void Kill(bool complete = false);
    // Still running (not finished, not killed).
    bool active() const;

private:
    friend class TweenManager;
    TweenHandle(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    uint32_t manager_ = 0;     // which engine's tweens; 0 = none
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
