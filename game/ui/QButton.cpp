/*
 * Remembers where a press began and lets the release event through only if the pointer ended close
 * enough.
 */
#include "game/ui/QButton.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(QButton);

void QButton::Reflect(eng::Reflector& r) {
    Button::Reflect(r);
    r("ignoreRange", ignoreRange);
}

void QButton::Pressed(eng::Vec2 screen) {
    mouseDownPos = screen;
    onPointerDown.Invoke();
}

void QButton::Released(eng::Vec2 screen) {
    const float dx = screen.x - mouseDownPos.x, dy = screen.y - mouseDownPos.y;
    // Straight-line distance: a move of 60 by 80 is exactly 100 and still counts at the default
    // range.
    if (std::sqrt(dx * dx + dy * dy) > ignoreRange) return;
    onPointerUp.Invoke();
}

}  // namespace orbitwing
