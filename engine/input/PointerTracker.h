#pragma once
// The fingers and the mouse between a backend's pointer events and the engine's input step, kept the
// same way for every backend (the SDL window and the headless script), so the headless tests cover the
// rules a device follows:
//
//   tracker.BeginFrame();                        // once per input step, before the step's events
//   tracker.FingerDown(id, pos); ...             // the events, in arrival order
//   tracker.Report(out);                         // appends to the engine's cleared frame
//
// Rules: a finger that touches and lifts within one step is reported down in that step and lifted in
// the next, so a quick tap is never lost; a move or lift of a finger that is not down is ignored; a
// touch by a finger already down moves it. A mouse button press is reported even when the button was
// thought held (its release was lost outside the window); a release only when the button was held.
// Storage is kept across steps: a held finger costs no allocation.
#include <cstdint>
#include <vector>

#include "engine/input/IInputSource.h"

namespace eng {

class PointerTracker {
public:
    // Starts an input step: taps held back by the previous step are lifted now.
    void BeginFrame();

    void FingerDown(int64_t id, Vec2 position);  // a finger touches (or, when already down, moves)
    void FingerMove(int64_t id, Vec2 position);  // ignored for a finger that is not down
    void FingerUp(int64_t id);                   // lifts at its last position; ignored when not down
    void MouseMove(Vec2 position);               // the mouse moves, button unchanged
    void MouseButtonDown(Vec2 position);         // the primary button goes down there
    void MouseButtonUp();                        // the primary button goes up where the mouse is

    // Appends this step's fingers (in the order they touched) to out and sets its mouse fields;
    // fingers lifted in this step are forgotten afterwards.
    void Report(RawInputFrame& out);

private:
    struct Finger {
        int64_t id = 0;
        Vec2 position;
        bool liftNow = false;       // lifted in this step
        bool liftLater = false;     // lifted in the step it touched: reported lifted in the next
        bool newThisFrame = false;  // touched in this step
    };
    Finger* DownFinger(int64_t id);  // the finger still down with that id, or none

    std::vector<Finger> fingers_;  // in the order they touched
    Vec2 mouse_;
    bool mouseKnown_ = false;
    bool mouseButton_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
};

}  // namespace eng
