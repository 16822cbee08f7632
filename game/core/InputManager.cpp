/*
 * Turns touches or the mouse into press, release and held events. Each update settles the position
 * first, so the events carry this frame's point.
 */
#include "game/core/InputManager.h"

#include "engine/input/Input.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"

namespace orbitwing {

ENG_COMPONENT(InputManager);

void InputManager::Reflect(eng::Reflector& r) { r("cd", cd); }

// The very first press is accepted.
void InputManager::OnStart() { timeCount = cd; }

void InputManager::OnUpdate() {
    int touchCount = eng::Input::touchCount();
    if (touchCount == 0) {
        pos = eng::Input::mousePosition();
    } else {
        bool followed = false;
        for (int i = 0; i < touchCount; ++i) {
            const eng::Touch& t = eng::Input::touch(i);
            if (t.fingerId == lastestFingerId) {
                pos = t.position;
                followed = true;
                break;
            }
        }
        // The followed finger has lifted or none was followed yet, so the first touch takes over
        // and pos may jump to it.
        if (!followed) {
            const eng::Touch& first = eng::Input::touch(0);
            lastestFingerId = first.fingerId;
            pos = first.position;
        }
    }
    // Compared before the stored count is overwritten on the next line.
    bool changed = touchCount != lastestTouchCount;
    lastestTouchCount = touchCount;

    // The wait gates presses only; release and held events are raised even after a refused press.
    if (eng::Input::pointerDown() && timeCount >= cd) {
        OnDown(pos);
        timeCount = 0;
    }
    if (eng::Input::pointerUp()) OnUp(pos);
    if (eng::Input::pointerHeld()) OnStayDown(pos, changed);
    timeCount += eng::Time::deltaTime();
}

}  // namespace orbitwing
