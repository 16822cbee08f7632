#pragma once
// A polygon collider's outlines in local space, split once into convex pieces and placed on demand.
//
// Each outline is a closed path of points in either winding, possibly concave (a sprite outline), with no
// self-crossings. Several outlines are separate solids; an outline inside another does not cut a hole.
// Splitting: the outline is cleaned (repeated and collinear points dropped), made counter-clockwise,
// ear-clipped into triangles, and neighbouring pieces are merged greedily while the result stays convex
// within ConvexPolygon::kMaxVertices corners. This runs when an outline is set, never per query.
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ConvexPolygon.h"

namespace eng {

class PolygonShape {
public:
    PolygonShape() = default;
    // A shape of one outline.
    explicit PolygonShape(std::span<const Vec2> outline);

    // Replaces outline `index`, adding empty outlines before it as needed, and rebuilds the pieces.
    void SetPath(int index, std::span<const Vec2> outline);
    // Keeps the first `count` outlines (adding empty ones) and rebuilds the pieces.
    void SetPathCount(int count);
    // Outlines set so far, empty ones included.
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // The outline as it was given.
    std::span<const Vec2> path(int index) const { return paths_[static_cast<size_t>(index)]; }

    // The convex pieces in local space, counter-clockwise.
    const std::vector<ConvexPolygon>& pieces() const { return pieces_; }
    // The enclosed area (the sum of the pieces).
    float Area() const;
    // The local bounds of all pieces.
    Aabb Bounds() const;

    // Writes the pieces placed by `pose` into `out`, reusing its storage, and returns their bounds.
    // A mirroring pose keeps them counter-clockwise; a pose that collapses area to nothing yields none.
    Aabb PlaceInto(const Affine2& pose, std::vector<ConvexPolygon>& out) const;

    // Splits one outline into convex pieces appended to `out`; false when it encloses no area.
    static bool Decompose(std::span<const Vec2> outline, std::vector<ConvexPolygon>& out);
    // Signed area of a closed outline: positive when counter-clockwise.
    static float SignedArea(std::span<const Vec2> outline);

private:
    void Rebuild();  // splits every outline again

    std::vector<std::vector<Vec2>> paths_;  // as given, for reading back
    std::vector<ConvexPolygon> pieces_;     // of all outlines, in outline order
};

}  // namespace eng
