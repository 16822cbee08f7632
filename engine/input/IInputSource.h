#pragma once
// Raw input of one frame, as a backend delivers it: touches by finger id, the mouse, keys and a
// gamepad's left stick.
// Positions are screen pixels, origin bottom-left, y up.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

struct RawTouch {
    int64_t fingerId = 0;
    Vec2 position;
    bool down = true;  // false: this finger lifted during the frame
};

struct RawInputFrame {
    std::vector<RawTouch> touches;  // every finger that is down or lifted this frame
    bool mouseKnown = false;        // a mouse exists and reported a position
    Vec2 mousePosition;
    bool mouseButton = false;       // primary button held at the end of the frame
    bool mousePressed = false;      // went down during the frame
    bool mouseReleased = false;     // went up during the frame
    uint32_t keysHeld = 0;          // KeyBit of every key down at the end of the frame
    uint32_t keysPressed = 0;       // KeyBit of every key that went down during the frame
    Vec2 stick;                     // a gamepad's left stick, each axis -1..1, y up; zero without one

    // Empties the frame for the next input step; the touch list keeps its storage.
    void Clear() {
        touches.clear();
        mouseKnown = false;
        mousePosition = {};
        mouseButton = mousePressed = mouseReleased = false;
        keysHeld = keysPressed = 0;
        stick = {};
    }
};

// A backend's pointers, read once per frame by the engine's input step.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Fills this frame's input. `out` arrives cleared (RawInputFrame::Clear) with its storage kept from
    // the previous frame: a source appends its touches and sets the mouse fields, and never assigns a
    // new frame or touch list, so a held finger costs no allocation. PointerTracker does both for a
    // source.
    virtual void Poll(RawInputFrame& out) = 0;
};

}  // namespace eng
