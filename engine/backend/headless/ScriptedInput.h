#pragma once
// Touches, mouse and key actions and stick moves a test or a script gives the headless backend. Every call is queued and
// applied, in call order, at the next frame's input step; the engine computes phases from the previous
// frame. Fingers and the mouse follow the same rules as on a device (PointerTracker): a finger that
// touches and lifts before one input step is reported down in that frame and lifted in the next, so a
// quick tap is never lost.
#include <cstdint>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/Key.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/PointerTracker.h"

namespace eng {

class ScriptedInput final : public IInputSource {
public:
    void TouchBegin(int64_t fingerId, Vec2 position);  // a finger already down just moves there
    void TouchMove(int64_t fingerId, Vec2 position);   // ignored for a finger that is not down
    void TouchEnd(int64_t fingerId);                   // ignored for a finger that is not down
    void MouseDown(Vec2 position);                     // the primary button, at that position (a press)
    void MouseMove(Vec2 position);                     // the mouse moves, button unchanged
    void MouseUp();                                    // where the mouse is
    void KeyDown(Key k);                               // a key goes down
    void KeyUp(Key k);                                 // a key goes up
    void Stick(Vec2 value);                            // the gamepad's left stick moves there

    // Actions queued for the next input step.
    size_t pendingCount() const { return pending_.size(); }

    // The engine's input step: applies the queued actions and reports the fingers and the mouse.
    void Poll(RawInputFrame& out) override;

private:
    enum class Kind { TouchBegin, TouchMove, TouchEnd, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Stick };
    struct Action {
        Kind kind;
        int64_t fingerId = 0;
        Vec2 position;
        Key key = Key::Escape;
    };
    void Apply(const Action& a);

    std::vector<Action> pending_;
    std::vector<Action> applying_;  // this step's actions; swapped with pending_ so both keep storage
    PointerTracker pointers_;
    KeyTracker keys_;
};

}  // namespace eng
