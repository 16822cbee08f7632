#pragma once
// What image geometry needs to know of a sprite: its size in canvas units, its 9-slice insets in
// canvas units and its corner texture coordinates. Made from a sprite and the canvas's pixels per unit.
#include "engine/base/Math.h"

namespace eng {

struct UiSpriteFrame {
    Vec2 size{100, 100};      // the sprite's native size, canvas units
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // canvas units
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace eng
