/*
 * Records contours as drawing commands and converts them into point lists. The shape helpers are
 * built from the basic moves, lines and curves, and Flatten later replays the commands through a
 * transform. The open_ flag links them: while it is set, new segments extend the current contour,
 * and helpers that need a contour of their own clear it first. The builders put a Move before any
 * other segment of a contour, which Flatten depends on when it appends to the last one.
 */
#include "engine/gfx/Path.h"

#include <algorithm>
#include <cmath>

namespace eng {

Path& Path::MoveTo(Vec2 p) {
    commands_.push_back({Op::Move, p, {}, {}});
    open_ = true;
    current_ = p;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    // Without an open contour the point becomes a start and no line is drawn; curves differ,
    // beginning at current_ because their control points need a start.
    if (!open_) return MoveTo(p);
    commands_.push_back({Op::Line, p, {}, {}});
    current_ = p;
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    if (!open_) MoveTo(current_);
    commands_.push_back({Op::Quad, control, p, {}});
    current_ = p;
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (!open_) MoveTo(current_);
    commands_.push_back({Op::Cubic, c1, c2, p});
    current_ = p;
    return *this;
}

Path& Path::Close() {
    if (open_) commands_.push_back({Op::Close, {}, {}, {}});
    open_ = false;
    return *this;
}

Path& Path::Arc(Vec2 centre, float radius, float startDegrees, float endDegrees) {
    float sweep = endDegrees - startDegrees;
    // Pieces span at most about 90 degrees: a sweep of 100 gives two of 50. The small slack stops
    // rounding just above a multiple of 90 from adding a piece. A negative sweep makes step and k
    // negative, so the arc runs backwards with matching tangents.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 1e-4f)));
    float step = sweep / static_cast<float>(pieces) * kDeg2Rad;
    // Cubic approximation of a circular arc: control distance 4/3 tan(step/4), error < 3e-4 r at 90°.
    float k = 4.0f / 3.0f * std::tan(step / 4.0f);
    float a = startDegrees * kDeg2Rad;
    Vec2 p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    // Joining an open contour by a line is what gives RoundedRect and Capsule their straight
    // sides.
    if (open_) LineTo(p);
    else MoveTo(p);
    for (int i = 0; i < pieces; ++i) {
        float b = a + step;
        Vec2 q{centre.x + radius * std::cos(b), centre.y + radius * std::sin(b)};
        Vec2 c1 = p + Vec2{-std::sin(a), std::cos(a)} * (radius * k);
        Vec2 c2 = q - Vec2{-std::sin(b), std::cos(b)} * (radius * k);
        CubicTo(c1, c2, q);
        p = q;
        a = b;
    }
    return *this;
}

Path& Path::Polygon(const std::vector<Vec2>& points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::Polygon(std::initializer_list<Vec2> points) { return Polygon(std::vector<Vec2>(points)); }

Path& Path::Polyline(const std::vector<Vec2>& points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    open_ = false;  // left open: a later LineTo starts a new contour
    return *this;
}

Path& Path::Rect(Vec2 min, Vec2 max) {
    return Polygon({min, {max.x, min.y}, max, {min.x, max.y}});
}

Path& Path::RoundedRect(Vec2 min, Vec2 max, float radius) {
    float w = std::fabs(max.x - min.x), h = std::fabs(max.y - min.y);
    // At most half the shorter side, so opposite corners cannot overlap: a 10 by 4 rectangle asked
    // for radius 3 gets 2.
    float r = std::clamp(radius, 0.0f, 0.5f * std::min(w, h));
    if (r <= 0.0f) return Rect(min, max);
    Vec2 lo{std::min(min.x, max.x), std::min(min.y, max.y)};
    Vec2 hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    open_ = false;
    Arc({hi.x - r, lo.y + r}, r, -90, 0);
    Arc({hi.x - r, hi.y - r}, r, 0, 90);
    Arc({lo.x + r, hi.y - r}, r, 90, 180);
    Arc({lo.x + r, lo.y + r}, r, 180, 270);
    return Close();
}

Path& Path::Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}, 0); }

Path& Path::Ellipse(Vec2 centre, Vec2 radii, float rotationDegrees) {
    const float k = 0.5522847498f;  // quarter-circle cubic control distance
    float r = rotationDegrees * kDeg2Rad;
    Vec2 ux = Vec2{std::cos(r), std::sin(r)} * radii.x;
    Vec2 uy = Vec2{-std::sin(r), std::cos(r)} * radii.y;
    Vec2 p[4] = {centre + ux, centre + uy, centre - ux, centre - uy};
    // Entry i is the direction of travel at p[i], so adjoining curves share a tangent and the
    // outline has no kinks. The last curve ends on p[0] again, a repeat that Flatten removes.
    Vec2 t[4] = {uy, -ux, -uy, ux};  // tangent directions scaled to the axes
    open_ = false;
    MoveTo(p[0]);
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) & 3;
        CubicTo(p[i] + t[i] * k, p[j] - t[j] * k, p[j]);
    }
    return Close();
}

Path& Path::Ring(Vec2 centre, float outerRadius, float innerRadius) {
    open_ = false;
    Arc(centre, outerRadius, 0, 360);
    Close();
    // Running the inner circle backwards makes the windings cancel: inside the hole 1 - 1 = 0, so
    // it stays empty under the non-zero rule as well as even-odd. The preceding Close keeps the
    // arc from being joined to the outer circle.
    Arc(centre, innerRadius, 360, 0);
    return Close();
}

Path& Path::Capsule(Vec2 a, Vec2 b, float radius) {
    Vec2 d = b - a;
    // The angle points from a to b, and the two half circles face away from each other along it.
    // Coinciding ends have no direction; angle 0 then gives a full circle.
    float ang = (d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f) * kRad2Deg;
    open_ = false;
    Arc(b, radius, ang - 90, ang + 90);
    Arc(a, radius, ang + 90, ang + 270);
    return Close();
}

Path& Path::Sector(Vec2 centre, float radius, float startDegrees, float endDegrees) {
    open_ = false;
    MoveTo(centre);
    Arc(centre, radius, startDegrees, endDegrees);
    return Close();
}

Path& Path::MirroredX(const std::vector<Vec2>& oneSide) {
    if (oneSide.empty()) return *this;
    std::vector<Vec2> pts(oneSide);
    // Walks back up the side so that the outline continues from its last point: (0, 2), (1, 1),
    // (0, 0) gains only (-1, 1) and becomes a diamond. Points on the axis would otherwise appear
    // twice.
    for (size_t i = oneSide.size(); i-- > 0;) {
        Vec2 m{-oneSide[i].x, oneSide[i].y};
        if (std::fabs(oneSide[i].x) < 1e-6f) continue;  // on the axis: already there
        pts.push_back(m);
    }
    return Polygon(pts);
}

// Uses control points as well as end points, in untransformed path coordinates. A curve lies
// within the hull of its control points, so the box contains it but may be loose: a quadratic (0,
// 0), (1, 2), (2, 0) reports a top of 2 though the curve reaches only 1. An empty path gives a
// zero box.
void Path::Bounds(Vec2& min, Vec2& max) const {
    bool any = false;
    auto grow = [&](Vec2 p) {
        if (!any) { min = max = p; any = true; return; }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    };
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move: case Op::Line: grow(cmd.p0); break;
            case Op::Quad: grow(cmd.p0); grow(cmd.p1); break;
            case Op::Cubic: grow(cmd.p0); grow(cmd.p1); grow(cmd.p2); break;
            case Op::Close: break;
        }
    }
    if (!any) min = max = Vec2{};
}

namespace {

// Pieces for a curve from the bound's square root: 1 to 512, and 1 for a degenerate curve whose bound is
// not a number (infinite or NaN control points), which an int cast could not hold.
int PieceCount(float root) {
    if (!(root > 1.0f)) return 1;
    if (root >= 512.0f) return 512;
    return static_cast<int>(std::ceil(root));
}

// Appends the points of a quadratic after its start point.
void FlattenQuad(std::vector<Vec2>& out, Vec2 p0, Vec2 c, Vec2 p1, float tol) {
    // The second difference measures how far the curve is from a straight line. With a length of
    // 20 and a tolerance of 0.05, the count is sqrt(20 / 0.2) = 10 pieces; a straight, evenly
    // spaced curve needs one.
    Vec2 dd = p0 - c * 2.0f + p1;
    // Deviation of n uniform pieces from the curve is at most |dd| / (4 n^2).
    const int n = PieceCount(std::sqrt(dd.Length() / (4.0f * tol)));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
        out.push_back(p0 * (u * u) + c * (2.0f * u * t) + p1 * (t * t));
    }
}

// Appends the points of a cubic after its start point.
void FlattenCubic(std::vector<Vec2>& out, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1, float tol) {
    Vec2 d1 = p0 - c1 * 2.0f + c2, d2 = c1 - c2 * 2.0f + p1;
    float dd = std::max(d1.Length(), d2.Length());
    // Deviation bound of n uniform pieces: 3/4 * max second difference / n^2.
    const int n = PieceCount(std::sqrt(0.75f * dd / tol));
    // Starts at 1 because the start point is already in the list. At i = n, t is exactly 1, so
    // finite curves end on p1 without drift.
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
        out.push_back(p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t));
    }
}

}  // namespace

std::vector<FlatContour> Path::Flatten(const Affine& m, float tolerance) const {
    std::vector<FlatContour> out;
    // The floor keeps a zero or negative tolerance out of the divisions in the piece counts.
    float tol = std::max(tolerance, 1e-3f);
    Vec2 cur;
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move:
                out.push_back({});
                cur = m.Apply(cmd.p0);
                out.back().points.push_back(cur);
                break;
            case Op::Line:
                cur = m.Apply(cmd.p0);
                out.back().points.push_back(cur);
                break;
            case Op::Quad: {
                // Transforming the control points gives the same curve as transforming its points,
                // since the map is affine, and lets the tolerance apply in the target space.
                Vec2 c = m.Apply(cmd.p0), e = m.Apply(cmd.p1);
                FlattenQuad(out.back().points, cur, c, e, tol);
                cur = e;
                break;
            }
            case Op::Cubic: {
                Vec2 c1 = m.Apply(cmd.p0), c2 = m.Apply(cmd.p1), e = m.Apply(cmd.p2);
                FlattenCubic(out.back().points, cur, c1, c2, e, tol);
                cur = e;
                break;
            }
            case Op::Close:
                if (!out.empty()) out.back().closed = true;
                break;
        }
    }
    // Drop a repeated closing point so closed loops list every vertex once.
    for (FlatContour& pl : out) {
        auto& p = pl.points;
        // Open contours keep coinciding ends, since there both are real end points.
        if (pl.closed && p.size() > 1 && (p.front() - p.back()).SqrLength() < 1e-10f) p.pop_back();
    }
    return out;
}

}  // namespace eng
