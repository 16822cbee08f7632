/*
 * Places an oriented box in the world as a centre, two perpendicular unit axes and half extents,
 * then answers point and ray queries by projecting onto those axes. The two factories set up unit
 * axes and non-negative halves; the queries rely on both without checking, so code that fills the
 * fields by hand must keep to them. Raycast writes its ShapeHit only when it returns true.
 */
#include "engine/physics2d/WorldBox.h"

#include <limits>

namespace eng {

WorldBox WorldBox::FromCentre(Vec2 centre, Vec2 size, float angleDegrees) {
    Affine2 turn = Affine2::FromTRS(centre, angleDegrees, {1, 1});
    WorldBox b;
    b.centre = centre;
    b.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    b.axisX = turn.x;
    b.axisY = turn.y;
    return b;
}

WorldBox WorldBox::FromLocal(const Affine2& pose, Vec2 offset, Vec2 size) {
    WorldBox b;
    b.centre = pose.Point(offset);
    float lx = pose.x.Length();
    if (lx > 1e-12f) {
        b.axisX = pose.x / lx;
    } else {
        // With the x image collapsed, its direction is taken from the y image turned a quarter
        // clockwise, so that the next step turns it back onto y: (0, 1) gives axisX (1, 0).
        Vec2 ly = pose.y.Normalized();
        b.axisX = ly == Vec2{} ? Vec2{1, 0} : Vec2{ly.y, -ly.x};
    }
    b.axisY = {-b.axisX.y, b.axisX.x};
    // Only the part of the y image square to axisX counts as height. For pose.x (2, 0), pose.y (1,
    // 3) and size (1, 1), half is (1, 1.5): area 6, the same as the skewed shape.
    b.half = {lx * std::fabs(size.x) * 0.5f, std::fabs(Vec2::Dot(pose.y, b.axisY)) * std::fabs(size.y) * 0.5f};
    return b;
}

void WorldBox::Corners(Vec2 out[4]) const {
    Vec2 ex = axisX * half.x, ey = axisY * half.y;
    out[0] = centre - ex - ey;
    out[1] = centre + ex - ey;
    out[2] = centre + ex + ey;
    out[3] = centre - ex + ey;
}

Aabb WorldBox::Bounds() const {
    Vec2 e{std::fabs(axisX.x) * half.x + std::fabs(axisY.x) * half.y,
           std::fabs(axisX.y) * half.x + std::fabs(axisY.y) * half.y};
    return Aabb::Around(centre, e);
}

bool WorldBox::Contains(Vec2 p) const {
    Vec2 d = p - centre;
    return std::fabs(Vec2::Dot(d, axisX)) <= half.x && std::fabs(Vec2::Dot(d, axisY)) <= half.y;
}

Vec2 WorldBox::ClosestPoint(Vec2 p) const {
    Vec2 d = p - centre;
    float lx = Clamp(Vec2::Dot(d, axisX), -half.x, half.x);
    float ly = Clamp(Vec2::Dot(d, axisY), -half.y, half.y);
    return centre + axisX * lx + axisY * ly;
}

bool WorldBox::Raycast(Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) const {
    // Slab test in the box's own frame.
    Vec2 m = origin - centre;
    const float lo[2] = {Vec2::Dot(m, axisX), Vec2::Dot(m, axisY)};
    const float ld[2] = {Vec2::Dot(dir, axisX), Vec2::Dot(dir, axisY)};
    const float h[2] = {half.x, half.y};
    const Vec2 axis[2] = {axisX, axisY};
    if (std::fabs(lo[0]) <= h[0] && std::fabs(lo[1]) <= h[1]) {
        hit = ShapeHit::At(origin, dir, 0, -dir, maxDistance);
        return true;
    }
    // Starting tExit at maxDistance makes a box beyond the ray's reach fail the same tEnter >
    // tExit test as a plain miss.
    float tEnter = 0, tExit = maxDistance;
    Vec2 normal = -dir;
    for (int i = 0; i < 2; ++i) {
        // Dividing by zero here could give 0 times infinity, a NaN, for an origin level with a
        // face.
        if (ld[i] == 0) {
            if (std::fabs(lo[i]) > h[i]) return false;  // parallel and outside this slab
            continue;
        }
        float inv = 1.0f / ld[i];
        float tNear = (-h[i] - lo[i]) * inv, tFar = (h[i] - lo[i]) * inv;
        float side = -1;  // the face met first faces against the ray
        // A ray running against the axis meets the positive face first. With h 1, lo 3 and ld -1
        // the distances come out as 4 and 2, so they are swapped and the normal points along
        // +axis.
        if (tNear > tFar) {
            float s = tNear;
            tNear = tFar;
            tFar = s;
            side = 1;
        }
        if (tNear > tEnter) {
            tEnter = tNear;
            normal = axis[i] * side;
        }
        if (tFar < tExit) tExit = tFar;
        if (tEnter > tExit) return false;
    }
    hit = ShapeHit::At(origin, dir, tEnter, normal, maxDistance);
    return true;
}

}  // namespace eng
