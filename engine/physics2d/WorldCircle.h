#pragma once
// A circle collider placed in the world.
#include "engine/base/Math.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ShapeHit.h"

namespace eng {

struct WorldCircle {
    Vec2 c;      // centre
    float r = 0; // radius, never negative

    // A local circle (centre `offset`) placed by `pose`; the radius grows with the larger axis scale,
    // so a squashed circle stays a circle.
    static WorldCircle FromLocal(const Affine2& pose, Vec2 offset, float radius);

    // The square around the circle, for the broad test.
    Aabb Bounds() const { return Aabb::Around(c, {r, r}); }
    // The rim counts as inside.
    bool Contains(Vec2 p) const { return (p - c).SqrLength() <= r * r; }
    // Ray of unit `dir` over `maxDistance`; a start inside (or on the rim) hits at distance 0.
    bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const;
};

}  // namespace eng
