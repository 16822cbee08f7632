#pragma once
// The keys and the gamepad's left stick between a backend's events and the engine's input step, kept
// the same way for every backend (the SDL window and the headless script), as PointerTracker does for
// the pointers:
//
//   keys.BeginFrame();             // once per input step, before the step's events
//   keys.Down(Key::Left); ...      // the events, in arrival order
//   keys.Report(out);              // sets the frame's key masks and stick
//
// Rules: a key pressed and released within one step is reported pressed (and held) in that step and
// released in the next, so a quick tap is never lost; a repeat of a held key is no new press. The stick
// holds its last reported position, each axis in -1..1 (y up), until it is moved again.
#include <cstdint>

#include "engine/input/IInputSource.h"
#include "engine/input/Key.h"

namespace eng {

class KeyTracker {
public:
    void BeginFrame();       // keys released late in the previous step are released now
    void Down(Key k);        // a key goes down (a repeat while held is ignored)
    void Up(Key k);          // a key goes up
    void Stick(Vec2 value);  // the left stick's position, each axis clamped to -1..1
    void Report(RawInputFrame& out) const;

private:
    uint32_t held_ = 0;
    uint32_t pressed_ = 0;      // went down in this step
    uint32_t releaseLater_ = 0; // went down and up in this step: up in the next
    Vec2 stick_;
};

}  // namespace eng
