#pragma once
// What a collider is in its node's local space: a circle, a box or a polygon, each with an offset
// from the node's origin. The collision world places it with the node's pose.
#include <memory>
#include <variant>

#include "engine/base/Math.h"
#include "engine/physics2d/PolygonShape.h"

namespace eng {

// A local circle; the world radius grows with the larger axis scale of the node.
struct CircleShape {
    Vec2 offset;
    float radius = 0.5f;
};

// A local box of full `size`; it turns and scales with the node.
struct BoxShape {
    Vec2 offset;
    Vec2 size{1, 1};
};

// Local outlines, already split. Shared, because every rock drawn from one sprite uses that sprite's outline.
struct PolygonRef {
    Vec2 offset;
    std::shared_ptr<const PolygonShape> shape;
};

using ColliderShape = std::variant<CircleShape, BoxShape, PolygonRef>;

}  // namespace eng
