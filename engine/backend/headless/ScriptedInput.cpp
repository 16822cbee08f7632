/*
 * Holds touch, mouse, key and stick calls as tagged actions until the next Poll, then replays them
 * through a pointer tracker and a key tracker. The queueing methods only append to pending_, so
 * neither tracker changes between polls. Poll opens a frame on both trackers, applies the batch in
 * call order and has both write into the caller's frame.
 */
#include "engine/backend/headless/ScriptedInput.h"

namespace eng {

void ScriptedInput::TouchBegin(int64_t fingerId, Vec2 position) { pending_.push_back({Kind::TouchBegin, fingerId, position}); }
void ScriptedInput::TouchMove(int64_t fingerId, Vec2 position) { pending_.push_back({Kind::TouchMove, fingerId, position}); }
void ScriptedInput::TouchEnd(int64_t fingerId) { pending_.push_back({Kind::TouchEnd, fingerId, {}}); }
void ScriptedInput::MouseDown(Vec2 position) { pending_.push_back({Kind::MouseDown, 0, position}); }
void ScriptedInput::MouseMove(Vec2 position) { pending_.push_back({Kind::MouseMove, 0, position}); }
void ScriptedInput::MouseUp() { pending_.push_back({Kind::MouseUp, 0, {}}); }
void ScriptedInput::KeyDown(Key k) { pending_.push_back({Kind::KeyDown, 0, {}, k}); }
void ScriptedInput::KeyUp(Key k) { pending_.push_back({Kind::KeyUp, 0, {}, k}); }
// The stick's value travels in the action's position field, which Apply passes to the key tracker.
void ScriptedInput::Stick(Vec2 value) { pending_.push_back({Kind::Stick, 0, value}); }

void ScriptedInput::Apply(const Action& a) {
    switch (a.kind) {
        case Kind::TouchBegin: pointers_.FingerDown(a.fingerId, a.position); break;
        case Kind::TouchMove: pointers_.FingerMove(a.fingerId, a.position); break;
        case Kind::TouchEnd: pointers_.FingerUp(a.fingerId); break;
        case Kind::MouseDown: pointers_.MouseButtonDown(a.position); break;
        case Kind::MouseMove: pointers_.MouseMove(a.position); break;
        case Kind::MouseUp: pointers_.MouseButtonUp(); break;
        case Kind::KeyDown: keys_.Down(a.key); break;
        case Kind::KeyUp: keys_.Up(a.key); break;
        case Kind::Stick: keys_.Stick(a.position); break;
    }
}

void ScriptedInput::Poll(RawInputFrame& out) {
    pointers_.BeginFrame();
    keys_.BeginFrame();
    applying_.swap(pending_);
    for (const Action& a : applying_) Apply(a);
    // Emptied before the next swap, or these actions would return to pending_ and be applied a
    // second time.
    applying_.clear();
    pointers_.Report(out);
    keys_.Report(out);
}

}  // namespace eng
