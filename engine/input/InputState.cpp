#include "engine/input/InputState.h"

namespace eng {

void InputState::Sample(const RawInputFrame& raw) {
    previous_.swap(touches_);
    touches_.clear();
    matched_.assign(previous_.size(), 0);
    bool anyDown = false;
    for (const RawTouch& r : raw.touches) {
        // Each earlier finger continues at most one raw touch: a finger lifted and touched again within
        // one frame is an end followed by a new beginning.
        const Touch* before = nullptr;
        for (size_t i = 0; i < previous_.size(); ++i) {
            if (matched_[i] || previous_[i].fingerId != r.fingerId || !previous_[i].down()) continue;
            matched_[i] = 1;
            before = &previous_[i];
            break;
        }
        Touch t;
        t.fingerId = r.fingerId;
        t.position = r.position;
        if (before == nullptr) {
            // A finger first seen already lifted: the backend lost its touch frame; it is only an end.
            t.phase = r.down ? TouchPhase::Began : TouchPhase::Ended;
        } else {
            t.deltaPosition = r.position - before->position;
            t.phase = !r.down ? TouchPhase::Ended
                    : (r.position != before->position ? TouchPhase::Moved : TouchPhase::Stationary);
        }
        anyDown = anyDown || t.down();
        touches_.push_back(t);
    }
    for (size_t i = 0; i < previous_.size(); ++i) {
        if (matched_[i] || !previous_[i].down()) continue;
        Touch lost = previous_[i];
        lost.deltaPosition = {};
        lost.phase = TouchPhase::Canceled;
        touches_.push_back(lost);
    }

    if (raw.mouseKnown) mouse_ = raw.mousePosition;
    if (!touches_.empty() || touchHeld_) {
        down_ = anyDown && !touchHeld_;
        up_ = !anyDown && touchHeld_;
        held_ = anyDown;
    } else {
        down_ = raw.mousePressed;
        up_ = raw.mouseReleased;
        held_ = raw.mouseButton;
    }
    touchHeld_ = anyDown;
    keysHeld_ = raw.keysHeld;
    keysPressed_ = raw.keysPressed;
    stick_ = raw.stick;
}

}  // namespace eng
