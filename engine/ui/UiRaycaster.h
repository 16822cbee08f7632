#pragma once
// Finds the UI graphic a screen point hits, the same way in every build (no renderer involved): root
// canvases in Canvas::InHitOrder, and inside a canvas the reverse of drawing order (later in pre-order
// is on top). A graphic counts when it is enabled on an active node, a raycast target, not under a
// canvas group that stops blocking raycasts, inside every RectMask above it, and its own hit test
// passes where the canvas's pointer ray meets its plane.
#include "engine/base/Math.h"

namespace eng {

class Canvas;
class Graphic;

class UiRaycaster {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        explicit operator bool() const { return graphic != nullptr; }
    };
    // The topmost graphic under the point over every root canvas.
    static Hit Raycast(Vec2 screen);
    // The topmost graphic of one canvas under the point.
    static Hit Raycast(Canvas& canvas, Vec2 screen);
};

}  // namespace eng
