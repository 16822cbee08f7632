/*
 * Forwards every static query to the InputState of the engine that is current at that moment,
 * looked up anew on each call, so nothing is cached here.
 */
#include "engine/input/Input.h"

#include <cassert>

#include "engine/app/Engine.h"
#include "engine/input/InputState.h"

namespace eng {
namespace {
const InputState& State() { return Engine::Current().input(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

// The reference points into the state's own list, which the next Sample() swaps out and rebuilds,
// so copy the Touch to keep it longer.
const Touch& Input::touch(int index) {
    const auto& all = State().touches();
    assert(index >= 0 && static_cast<size_t>(index) < all.size() && "touch index out of range");
    return all[static_cast<size_t>(index)];
}

Vec2 Input::mousePosition() { return State().mousePosition(); }
bool Input::pointerDown() { return State().pointerDown(); }
bool Input::pointerUp() { return State().pointerUp(); }
bool Input::pointerHeld() { return State().pointerHeld(); }
bool Input::key(Key k) { return State().keyHeld(k); }
bool Input::keyDown(Key k) { return State().keyDown(k); }
Vec2 Input::leftStick() { return State().stick(); }

}  // namespace eng
