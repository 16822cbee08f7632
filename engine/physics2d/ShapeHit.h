#pragma once
// Where a ray met a shape. A ray that starts inside a shape meets it at its own origin, distance 0.
#include <cmath>

#include "engine/base/Math.h"

namespace eng {

struct ShapeHit {
    Vec2 point;          // world point of contact
    Vec2 normal;         // outward surface normal there; the reversed ray direction for a start inside
    float distance = 0;  // world units from the ray origin
    float fraction = 0;  // distance / the ray's length (0 for an endless ray)

    // The hit at `distance` along a ray of length `maxDistance`.
    static ShapeHit At(Vec2 origin, Vec2 dir, float distance, Vec2 normal, float maxDistance) {
        ShapeHit h;
        h.point = distance == 0 ? origin : origin + dir * distance;
        h.normal = normal;
        h.distance = distance;
        h.fraction = (maxDistance > 0 && std::isfinite(maxDistance)) ? distance / maxDistance : 0.0f;
        return h;
    }
};

}  // namespace eng
