#pragma once
// An oriented box placed in the world: a box collider after its node's turn and scale, or a query box.
#include "engine/base/Math.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ShapeHit.h"

namespace eng {

struct WorldBox {
    Vec2 centre;
    Vec2 half;          // half extents along axisX and axisY, never negative
    Vec2 axisX{1, 0};   // unit
    Vec2 axisY{0, 1};   // unit, axisX turned a quarter counter-clockwise

    // A box of full `size` centred on `centre`, turned counter-clockwise by `angleDegrees`.
    static WorldBox FromCentre(Vec2 centre, Vec2 size, float angleDegrees);
    // A local box (centre `offset`, full `size`) placed by `pose`. Mirroring needs no care (a box is
    // symmetric); a skewed pose keeps the box's width along the x image and its area.
    static WorldBox FromLocal(const Affine2& pose, Vec2 offset, Vec2 size);

    // The four corners, counter-clockwise.
    void Corners(Vec2 out[4]) const;
    // The axis-aligned box around the turned box, for the broad test.
    Aabb Bounds() const;
    // The edges count as inside.
    bool Contains(Vec2 p) const;
    // The point of the box nearest to `p` (p itself when inside).
    Vec2 ClosestPoint(Vec2 p) const;
    // Ray of unit `dir` over `maxDistance`; a start inside (or on an edge) hits at distance 0.
    bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const;
};

}  // namespace eng
