#pragma once
// A convex piece with a fixed vertex budget, counter-clockwise: one part of a polygon collider, in
// local space inside a PolygonShape and in world space once placed.
#include <span>

#include "engine/base/Math.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ShapeHit.h"

namespace eng {

struct ConvexPolygon {
    static constexpr int kMaxVertices = 8;
    Vec2 vertices[kMaxVertices];
    Vec2 normals[kMaxVertices];  // outward unit normal of the edge from vertex i to vertex i + 1
    int count = 0;               // corners in use; under 3 means the piece covers nothing

    // From counter-clockwise convex points (3 to kMaxVertices; extra points are dropped).
    static ConvexPolygon FromPoints(std::span<const Vec2> points);
    // This piece placed by `pose`; a mirroring pose reverses the order so the piece stays counter-clockwise.
    ConvexPolygon Transformed(const Affine2& pose) const;
    // Recomputes the edge normals after the vertices changed.
    void ComputeNormals();

    // The axis-aligned box around the corners, for the broad test.
    Aabb Bounds() const;
    // Positive while the corners run counter-clockwise.
    float Area() const;
    // The edges count as inside.
    bool Contains(Vec2 p) const;
    // Squared distance from an outside point `p` to the nearest point of the piece.
    float SqrDistanceOutside(Vec2 p) const;
    // Ray of unit `dir` over `maxDistance`; a start inside (or on an edge) hits at distance 0.
    bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const;
};

}  // namespace eng
