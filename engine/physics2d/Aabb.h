#pragma once
// Axis-aligned bounds: the cheap first test of every query before the exact shape test.
#include <limits>

#include "engine/base/Math.h"

namespace eng {

struct Aabb {
    Vec2 min, max;  // lower-left and upper-right corners

    // Bounds that contain nothing and overlap nothing (a collapsed or missing shape).
    static constexpr Aabb Empty() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf}, {-inf, -inf}};
    }
    // Bounds of `half` extents either side of `centre`.
    static constexpr Aabb Around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }
    // Bounds of the segment from `origin` over `distance` along `dir`; an infinite distance stays finite
    // on any axis the direction does not move along.
    static Aabb OfSegment(Vec2 origin, Vec2 dir, float distance) {
        Vec2 end{dir.x == 0 ? origin.x : origin.x + dir.x * distance,
                 dir.y == 0 ? origin.y : origin.y + dir.y * distance};
        return {{std::fmin(origin.x, end.x), std::fmin(origin.y, end.y)},
                {std::fmax(origin.x, end.x), std::fmax(origin.y, end.y)}};
    }

    // Touching bounds overlap: every exact test treats the boundary as part of the shape.
    constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    // The boundary counts as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // True for Empty() and for anything built from no points.
    constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    // Grows the bounds to take in a point.
    void Include(Vec2 p) {
        min.x = std::fmin(min.x, p.x);
        min.y = std::fmin(min.y, p.y);
        max.x = std::fmax(max.x, p.x);
        max.y = std::fmax(max.y, p.y);
    }
    // Grows the bounds to take in other bounds.
    void Include(const Aabb& o) {
        if (o.IsEmpty()) return;
        Include(o.min);
        Include(o.max);
    }
};

}  // namespace eng
