#include "engine/physics2d/ShapeOverlap.h"

namespace eng {

bool Overlaps(const WorldCircle& a, const WorldCircle& b) {
    float r = a.r + b.r;
    return (a.c - b.c).SqrLength() <= r * r;
}

bool Overlaps(const WorldCircle& circle, const WorldBox& box) {
    return (box.ClosestPoint(circle.c) - circle.c).SqrLength() <= circle.r * circle.r;
}

bool Overlaps(const WorldCircle& circle, const ConvexPolygon& piece) {
    if (piece.count < 3) return false;
    bool inside = true;
    for (int i = 0; i < piece.count; ++i) {
        float s = Vec2::Dot(piece.normals[i], circle.c - piece.vertices[i]);
        if (s > circle.r) return false;  // this edge's line already separates them
        if (s > 0) inside = false;
    }
    return inside || piece.SqrDistanceOutside(circle.c) <= circle.r * circle.r;
}

namespace {

// Half the width of a box's shadow on a unit axis.
float ProjectedRadius(const WorldBox& b, Vec2 axis) {
    return b.half.x * std::fabs(Vec2::Dot(b.axisX, axis)) + b.half.y * std::fabs(Vec2::Dot(b.axisY, axis));
}

}  // namespace

bool Overlaps(const WorldBox& a, const WorldBox& b) {
    Vec2 d = b.centre - a.centre;
    const Vec2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    for (Vec2 axis : axes) {
        if (std::fabs(Vec2::Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    }
    return true;
}

bool Overlaps(const WorldBox& box, const ConvexPolygon& piece) {
    if (piece.count < 3) return false;
    // The piece's edge normals: the box's shadow against the piece's supporting line.
    for (int i = 0; i < piece.count; ++i) {
        Vec2 n = piece.normals[i];
        float gap = Vec2::Dot(n, box.centre - piece.vertices[i]) - ProjectedRadius(box, n);
        if (gap > 0) return false;
    }
    // The box's own axes: the piece's shadow against the box's extent.
    const Vec2 axes[2] = {box.axisX, box.axisY};
    const float half[2] = {box.half.x, box.half.y};
    for (int k = 0; k < 2; ++k) {
        float c = Vec2::Dot(box.centre, axes[k]);
        float lo = Vec2::Dot(piece.vertices[0], axes[k]), hi = lo;
        for (int i = 1; i < piece.count; ++i) {
            float p = Vec2::Dot(piece.vertices[i], axes[k]);
            lo = std::fmin(lo, p);
            hi = std::fmax(hi, p);
        }
        if (lo > c + half[k] || hi < c - half[k]) return false;
    }
    return true;
}

}  // namespace eng
