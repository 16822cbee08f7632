#pragma once
// The screen (window) size in pixels, read from the render backend every call (the window can resize).
#include "engine/base/Math.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    static Vec2i size();
};

}  // namespace eng
