/*
 * Builds convex pieces, places them by a pose, and answers containment, distance and ray tests
 * from their edge half-planes. FromPoints and Transformed fill the corners first and then derive
 * the normals; the tests read both arrays, so corners changed any other way need ComputeNormals
 * before the next test. The normals point outward only while the corners run counter-clockwise.
 */
#include "engine/physics2d/ConvexPolygon.h"

#include <limits>

namespace eng {

ConvexPolygon ConvexPolygon::FromPoints(std::span<const Vec2> points) {
    ConvexPolygon poly;
    poly.count = static_cast<int>(points.size() < kMaxVertices ? points.size() : kMaxVertices);
    for (int i = 0; i < poly.count; ++i) poly.vertices[i] = points[static_cast<size_t>(i)];
    poly.ComputeNormals();
    return poly;
}

ConvexPolygon ConvexPolygon::Transformed(const Affine2& pose) const {
    ConvexPolygon out;
    out.count = count;
    // Mirroring turns a counter-clockwise ring clockwise; copied in the same order, its normals
    // would point inward and Contains would reject interior points.
    if (pose.Determinant() < 0) {
        for (int i = 0; i < count; ++i) out.vertices[i] = pose.Point(vertices[count - 1 - i]);
    } else {
        for (int i = 0; i < count; ++i) out.vertices[i] = pose.Point(vertices[i]);
    }
    out.ComputeNormals();
    return out;
}

void ConvexPolygon::ComputeNormals() {
    for (int i = 0; i < count; ++i) {
        Vec2 e = vertices[i + 1 < count ? i + 1 : 0] - vertices[i];
        // A quarter turn clockwise: a bottom edge running (2, 0) gives (0, -1), which points out
        // below.
        normals[i] = Vec2{e.y, -e.x}.Normalized();
    }
}

Aabb ConvexPolygon::Bounds() const {
    Aabb b = Aabb::Empty();
    for (int i = 0; i < count; ++i) b.Include(vertices[i]);
    return b;
}

float ConvexPolygon::Area() const {
    float twice = 0;
    for (int i = 0; i < count; ++i) twice += Vec2::Cross(vertices[i], vertices[i + 1 < count ? i + 1 : 0]);
    return twice * 0.5f;
}

bool ConvexPolygon::Contains(Vec2 p) const {
    if (count < 3) return false;
    for (int i = 0; i < count; ++i) {
        if (Vec2::Dot(normals[i], p - vertices[i]) > 0) return false;
    }
    return true;
}

float ConvexPolygon::SqrDistanceOutside(Vec2 p) const {
    // The nearest point of a convex piece to an outside point lies on an edge that faces the point.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        Vec2 a = vertices[i];
        // Edges facing away are skipped, so a point inside or on the boundary gets infinity;
        // callers must test Contains first.
        if (Vec2::Dot(normals[i], p - a) <= 0) continue;
        Vec2 e = vertices[i + 1 < count ? i + 1 : 0] - a;
        float len2 = e.SqrLength();
        float t = len2 > 0 ? Clamp01(Vec2::Dot(p - a, e) / len2) : 0.0f;
        float d2 = (a + e * t - p).SqrLength();
        if (d2 < best) best = d2;
    }
    return best;
}

bool ConvexPolygon::Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const {
    if (count < 3) return false;
    if (Contains(origin)) {
        hit = ShapeHit::At(origin, dir, 0, -dir, maxDistance);
        return true;
    }
    // Clip the ray against every edge's half-plane; the last entering edge is the face that was hit.
    float lower = 0, upper = maxDistance;
    int entered = -1;
    for (int i = 0; i < count; ++i) {
        float num = Vec2::Dot(normals[i], vertices[i] - origin);
        float den = Vec2::Dot(normals[i], dir);
        if (den == 0) {
            if (num < 0) return false;  // parallel to the edge and on its outer side
            continue;
        }
        // Distance along the ray to the edge's line: from (-2, 0.5) along (1, 0) to a left edge at
        // x = 0, num = -2 and den = -1 give t = 2, an entry.
        float t = num / den;
        if (den < 0) {
            if (t > lower) {
                lower = t;
                entered = i;
            }
        } else if (t < upper) {
            upper = t;
        }
        // Equality passes, so a face met exactly at maxDistance still counts as a hit.
        if (upper < lower) return false;
    }
    if (entered < 0) return false;
    hit = ShapeHit::At(origin, dir, lower, normals[entered], maxDistance);
    return true;
}

}  // namespace eng
