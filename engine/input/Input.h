#pragma once
// The running engine's pointer, key and gamepad input of this frame, in screen pixels (origin bottom-left, y up).
// The rules for phases and the primary pointer are in InputState.h.
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace eng {

class Input {
public:
    // Fingers down or lifted this frame.
    static int touchCount();
    // Finger `index`, 0 <= index < touchCount().
    static const Touch& touch(int index);
    // Where the mouse last was.
    static Vec2 mousePosition();
    // The primary pointer (the mouse button, or the first touch on touch input) went down this frame.
    static bool pointerDown();
    // The primary pointer went up this frame.
    static bool pointerUp();
    // The primary pointer is down.
    static bool pointerHeld();
    // The key is down.
    static bool key(Key k);
    // The key went down this frame.
    static bool keyDown(Key k);
    // A gamepad's left stick, each axis -1..1 (y up); zero without a gamepad.
    static Vec2 leftStick();
};

}  // namespace eng
