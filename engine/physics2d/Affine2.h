#pragma once
// A 2D affine pose (rotation, scale including mirroring, translation): what a collider needs of its
// node's world transform. Skew from non-uniform parents is kept here; shapes decide how to read it.
#include "engine/base/Math.h"

namespace eng {

struct Affine2 {
    Vec2 x{1, 0};  // where the local +x unit lands (rotation times scale.x)
    Vec2 y{0, 1};  // where the local +y unit lands (rotation times scale.y)
    Vec2 t;        // world position of the local origin

    // The pose of a node: scale first, then a counter-clockwise turn, then the move.
    // Whole multiples of 90 degrees give exact axes, so upright and quarter-turned shapes stay exact.
    static Affine2 FromTRS(Vec2 position, float zDegrees, Vec2 scale) {
        float c, s;
        float quarter = zDegrees / 90.0f;
        if (quarter == std::floor(quarter) && std::fabs(quarter) < 1e6f) {
            static constexpr float kCos[4] = {1, 0, -1, 0};
            static constexpr float kSin[4] = {0, 1, 0, -1};
            int q = static_cast<int>(quarter) % 4;
            if (q < 0) q += 4;
            c = kCos[q];
            s = kSin[q];
        } else {
            float r = zDegrees * kDeg2Rad;
            c = std::cos(r);
            s = std::sin(r);
        }
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }
    // A pure move, for offsets inside a node.
    static constexpr Affine2 Translation(Vec2 position) { return {{1, 0}, {0, 1}, position}; }

    constexpr Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + t; }   // maps a local point
    constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }      // maps a local direction
    // Negative when the pose mirrors, which turns counter-clockwise outlines clockwise.
    constexpr float Determinant() const { return Vec2::Cross(x, y); }
    // parent * child: the child's pose expressed in the parent's space.
    constexpr Affine2 operator*(const Affine2& child) const {
        return {Vector(child.x), Vector(child.y), Point(child.t)};
    }
    constexpr bool operator==(const Affine2& o) const { return x == o.x && y == o.y && t == o.t; }
    constexpr bool operator!=(const Affine2& o) const { return !(*this == o); }
};

}  // namespace eng
