/*
 * Folds key events into two masks per step, with a third mask carrying quick releases over to the
 * next BeginFrame().
 */
#include "engine/input/KeyTracker.h"

#include <algorithm>

namespace eng {

void KeyTracker::BeginFrame() {
    held_ &= ~releaseLater_;
    releaseLater_ = 0;
    pressed_ = 0;
}

void KeyTracker::Down(Key k) {
    const uint32_t bit = KeyBit(k);
    // A new press cancels a release put off earlier in this step: down, up, down leaves the key
    // held.
    releaseLater_ &= ~bit;
    if (held_ & bit) return;
    held_ |= bit;
    pressed_ |= bit;
}

void KeyTracker::Up(Key k) {
    const uint32_t bit = KeyBit(k);
    if (pressed_ & bit) releaseLater_ |= bit;
    else held_ &= ~bit;
}

void KeyTracker::Stick(Vec2 value) { stick_ = {std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)}; }

void KeyTracker::Report(RawInputFrame& out) const {
    out.keysHeld = held_;
    out.keysPressed = pressed_;
    out.stick = stick_;
}

}  // namespace eng
