#pragma once
// One sprite quad of a posed skeleton, ready for the renderer, in back-to-front order.
#include <string>

#include "engine/base/Math.h"
#include "engine/physics2d/Affine2.h"

namespace eng::skel {

struct SkeletonDrawItem {
    const std::string* sprite = nullptr;  // the sprite name; lives as long as the skeleton data
    Affine2 world;                        // maps the unit quad (-0.5..0.5 on both axes) onto the world
    Vec2 corners[4];                      // bottom-left, bottom-right, top-right, top-left, world space
    Color color;                          // skeleton tint times slot tint
    int drawOrder = 0;                    // the slot's draw order; items come sorted by it
};

}  // namespace eng::skel
