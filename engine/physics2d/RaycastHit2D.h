#pragma once
// What a Physics2D ray cast met; converts to false on a miss.
#include "engine/base/Math.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none on a miss
    Vec2 point;                      // world point of contact; the origin for a start inside
    Vec2 normal;                     // outward surface normal; the reversed direction for a start inside
    float distance = 0;              // world units from the origin
    float fraction = 0;              // distance / the ray's length (0 for an endless ray)

    // True for a hit.
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
