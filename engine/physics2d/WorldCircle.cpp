/*
 * Places a circle under a pose and finds where a ray first meets its rim by solving a quadratic in
 * the distance.
 */
#include "engine/physics2d/WorldCircle.h"

namespace eng {

WorldCircle WorldCircle::FromLocal(const Affine2& pose, Vec2 offset, float radius) {
    float scale = std::fmax(pose.x.Length(), pose.y.Length());
    return {pose.Point(offset), std::fabs(radius) * scale};
}

bool WorldCircle::Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const {
    Vec2 m = origin - c;
    float k = m.SqrLength() - r * r;
    if (k <= 0) {
        hit = ShapeHit::At(origin, dir, 0, -dir, maxDistance);
        return true;
    }
    float b = Vec2::Dot(m, dir);
    if (b >= 0) return false;  // outside and heading away
    // The smaller root is the entry point. From (-3, 0) along (1, 0) towards a unit circle at the
    // origin: k 8, b -3, disc 1, so t is 2.
    float disc = b * b - k;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    Vec2 p = origin + dir * t;
    hit = ShapeHit::At(origin, dir, t, (p - c).Normalized(), maxDistance);
    return true;
}

}  // namespace eng
