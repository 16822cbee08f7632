#pragma once
// One finger on the screen in the current frame.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

// How a finger changed since the previous frame.
enum class TouchPhase {
    Began,       // touched during this frame
    Moved,       // down in both frames, at a new position
    Stationary,  // down in both frames, at the same position
    Ended,       // lifted during this frame (listed once more, at its last position)
    Canceled,    // vanished without a lift (the backend lost it); listed once, at its last position
};

struct Touch {
    int64_t fingerId = 0;  // stable while the finger stays down
    Vec2 position;         // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;    // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;

    // Still touching: began, moved or stationary.
    bool down() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

}  // namespace eng
