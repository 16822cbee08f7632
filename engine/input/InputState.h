#pragma once
// The pointers of the current frame, built once per frame by the engine's input step from the backend's
// raw frame; game code reads it through the Input facade.
//
// Phases compare each finger with the previous frame. The primary pointer is the first touch on touch
// input: it goes down when a finger touches while none was down, stays held while any finger is down
// and goes up when the last one lifts; with no fingers at all it is the mouse's primary button. So a
// second finger joining, or the first lifting while another stays, neither presses nor releases it.
#include <cstdint>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace eng {

class InputState {
public:
    // Builds this frame's state from the raw frame.
    void Sample(const RawInputFrame& raw);

    // Fingers down or lifted this frame, in the order they touched; lost ones (Canceled) last.
    const std::vector<Touch>& touches() const { return touches_; }
    // The last position the mouse reported (stays put on a device without a mouse).
    Vec2 mousePosition() const { return mouse_; }
    bool pointerDown() const { return down_; }    // went down this frame
    bool pointerUp() const { return up_; }        // went up this frame
    bool pointerHeld() const { return held_; }    // down at the end of this frame
    bool keyHeld(Key k) const { return (keysHeld_ & KeyBit(k)) != 0; }      // down at the end of this frame
    bool keyDown(Key k) const { return (keysPressed_ & KeyBit(k)) != 0; }   // went down this frame
    Vec2 stick() const { return stick_; }          // the left stick, each axis -1..1, y up

private:
    std::vector<Touch> touches_;
    std::vector<Touch> previous_;  // storage swapped with touches_ each frame
    std::vector<uint8_t> matched_; // which earlier fingers this frame continues
    Vec2 mouse_;
    bool down_ = false, up_ = false, held_ = false;
    bool touchHeld_ = false;       // some finger was down at the end of the previous frame
    uint32_t keysHeld_ = 0, keysPressed_ = 0;
    Vec2 stick_;
};

}  // namespace eng
