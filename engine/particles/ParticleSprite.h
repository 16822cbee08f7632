#pragma once
// One particle as the renderer draws it: a sprite quad in world space.
#include "engine/base/Math.h"

namespace eng {

struct ParticleSprite {
    Vec3 position;        // world centre
    Vec2 size;            // world width and height
    float rotation = 0;   // world degrees, counter-clockwise
    Color color;          // tint, alpha included
};

}  // namespace eng
