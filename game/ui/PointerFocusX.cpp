/*
 * Swings a UI element sideways by adding a ping-pong offset to the anchored position recorded at
 * creation, on a clock that restarts at each enable.
 */
#include "game/ui/PointerFocusX.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/ui/UiAnimTime.h"

namespace orbitwing {

ENG_COMPONENT(PointerFocusX);

void PointerFocusX::Reflect(eng::Reflector& r) {
    r("distance", distance);
    r("speed", speed);
}

void PointerFocusX::OnCreate() {
    rectTransform = node().GetComponent<eng::UiRect>();
    if (eng::UiRect* r = rectTransform.get()) anchor = r->anchoredPosition3D();
}

void PointerFocusX::OnEnable() { timeCount = 0; }

// With distance 10, a clock of 4 gives x + 8 and a clock of 13, on the way back, gives x + 14; y
// stays at the anchor's.
void PointerFocusX::OnUpdate() {
    timeCount += eng::Time::deltaTime() * speed;
    if (eng::UiRect* r = rectTransform.get())
        r->SetAnchoredPosition({anchor.x + 2 * UiAnimTime::PingPong(timeCount, distance), anchor.y});
}

}  // namespace orbitwing
