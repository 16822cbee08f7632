#pragma once
// A polygon collider: one or more outlines in the node's local units (concave allowed, split into convex
// pieces once when set), following the node's full transform. The split outline is shared and never
// changed in place, so every rock drawn from one sprite can use that sprite's outline: SetOutline hands
// in a shared one, SetPath gives this collider a changed copy of its own.
#include <memory>
#include <span>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonShape.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    // Replaces outline `index` (adding empty outlines before it as needed).
    void SetPath(int index, std::span<const Vec2> points);
    // Keeps the first `count` outlines.
    void SetPathCount(int count);
    // Outlines set so far, empty ones included.
    int pathCount() const { return outline_ ? outline_->pathCount() : 0; }
    // Outline `index` as it was given.
    std::span<const Vec2> path(int index) const { return outline_->path(index); }

    // Uses an outline shared with other colliders; null leaves the collider with no shape.
    void SetOutline(std::shared_ptr<const PolygonShape> outline);
    // The outline in use, possibly shared with other colliders; never changed in place.
    const std::shared_ptr<const PolygonShape>& outline() const { return outline_; }

protected:
    ColliderShape LocalShape() const override { return PolygonRef{offset(), outline_}; }
    void ReflectShape(Reflector& r) override;  // "paths": a list of outlines, each a list of points

private:
    // A copy of the current outline (or an empty one) for this collider alone.
    std::shared_ptr<PolygonShape> OwnCopy() const;

    std::shared_ptr<const PolygonShape> outline_;
};

}  // namespace eng
