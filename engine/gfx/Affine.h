#pragma once
// A 2D affine transform for the painter: x' = a x + c y + e, y' = b x + d y + f.
// Composition follows the drawing convention: (m * n) applies n first, then m.
#include <cmath>

#include "engine/base/Math.h"

namespace eng {

// The transform itself; the default is the identity.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // Maps a point.
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This transform after n.
    constexpr Affine operator*(const Affine& n) const {
        return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d, b * n.c + d * n.d,
                a * n.e + c * n.f + e, b * n.e + d * n.f + f};
    }
    constexpr float Determinant() const { return a * d - b * c; }  // area scale, negative if mirrored
    // The mean length scale, used for stroke widths and curve tolerances.
    float ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }
    // The identity for a singular transform (nothing sensible can be drawn through it anyway).
    Affine Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-20f) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
    }

    static constexpr Affine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }  // moves by t
    static constexpr Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }  // scales about the origin
    // Turns +x towards +y of the space it acts in: clockwise on screen in pixel space (y down),
    // counter-clockwise in a y-up unit frame.
    static Affine Rotation(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace eng
