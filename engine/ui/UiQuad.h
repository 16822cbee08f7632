#pragma once
// A quad of UI geometry in its element's own space (canvas units, the pivot at the origin), before the
// node's transform: corners bottom-left, bottom-right, top-right, top-left. A triangle repeats its last
// corner.
#include "engine/base/Math.h"

namespace eng {

struct UiQuad {
    Vec2 pos[4];
    Vec2 uv[4];  // v = 0 at the texture's bottom row
};

}  // namespace eng
