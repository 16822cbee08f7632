#pragma once
// One pointer gesture as the event system hands it to UI handlers. Positions are screen pixels
// (origin bottom-left, y up).
#include "engine/base/Math.h"

namespace eng {

class Canvas;
class Node;

struct PointerEvent {
    Vec2 position;          // where the pointer is now
    Vec2 pressPosition;     // where it went down
    Vec2 delta;             // movement since the previous event of this gesture
    Node* pressedNode = nullptr;   // the graphic's node hit at the press (none once it is gone)
    Canvas* canvas = nullptr;      // the canvas of that graphic, for turning positions into rays
    bool dragging = false;  // a drag handler has taken the gesture
};

}  // namespace eng
