/*
 * Draws paths into an image by turning them into device-space polygons and scan-converting those.
 * Fill flattens the path with the current transform, while Stroke first expands the flattened
 * contours into quads, joins and caps; both end in Rasterize, which finds the coverage of each
 * pixel and blends the paint there. The transform, opacity, blend and clip mask are read from the
 * current state at the moment of the call, so they must be set before drawing. Later changes
 * affect only later calls.
 */
#include "engine/gfx/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/PixelBlend.h"

namespace eng {

Painter::Painter(Image& target) : target_(&target) {}

void Painter::Save() { stack_.push_back(state_); }

void Painter::Restore() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

void Painter::Translate(Vec2 t) { Concat(Affine::Translation(t)); }
void Painter::Rotate(float degrees) { Concat(Affine::Rotation(degrees)); }
void Painter::Scale(float sx, float sy) { Concat(Affine::Scaling(sx, sy)); }
// The new matrix goes on the right, so it acts on user points first: Translate followed by Scale
// scales about the translated origin, and swapping the two calls would scale the translation as
// well.
void Painter::Concat(const Affine& m) { state_.transform = state_.transform * m; }
void Painter::SetTransform(const Affine& m) { state_.transform = m; }

void Painter::UseUnits(Vec2 pivotPixels, float pixelsPerUnit) {
    // Scaling acts first, then the shift to the pivot. With pivot (64, 64) and 128 pixels per
    // unit, the point (0.25, 0.25) lands on pixel (96, 32), above the pivot because y is negated.
    state_.transform = Affine::Translation(pivotPixels) * Affine::Scaling(pixelsPerUnit, -pixelsPerUnit);
}

// Replaces the current opacity instead of multiplying into it, so nested drawing that should fade
// together has to combine the factors itself.
void Painter::SetOpacity(float opacity) { state_.opacity = Clamp01(opacity); }
void Painter::SetBlend(ImageBlend blend) { state_.blend = blend; }

void Painter::Fill(const Path& path, const Paint& paint, FillRule rule) {
    // Flattening happens after the transform, so the tolerance is in pixels and curves stay
    // equally smooth at any scale.
    Rasterize(path.Flatten(state_.transform, tolerance_), paint, rule);
}

namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Vec2::Cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

// Adds a contour wound positively, so every piece of a stroke adds to the winding in the same sense.
void AddPositive(std::vector<FlatContour>& out, std::vector<Vec2> pts) {
    float area = SignedArea(pts);
    // Slivers without area cover nothing and have no usable orientation. The others are reversed
    // if negative, because two overlapping pieces of opposite winding would sum to zero and leave
    // a hole in the stroke.
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
}

void AddDisc(std::vector<FlatContour>& out, Vec2 c, float r) {
    // About one chord per two pixels of circumference, within 8 to 96: radius 10 gives ceil(31.4)
    // = 32 chords, radius 1 is raised to 8. The angle increases, so the disc already has positive
    // area and needs no orientation check.
    int segs = std::clamp(static_cast<int>(std::ceil(2.0f * kPi * r / 2.0f)), 8, 96);
    std::vector<Vec2> pts(static_cast<size_t>(segs));
    for (int i = 0; i < segs; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segs);
        pts[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    out.push_back({std::move(pts), true});
}

// Works in pixels, with hw as half the stroke width. Points closer than 1e-4 to the last one kept
// are dropped first, since a zero-length segment has no direction to build a normal from. The
// pieces overlap freely and rely on the non-zero rule to merge.
void StrokeContour(const FlatContour& in, float hw, LineCap cap, std::vector<FlatContour>& out) {
    std::vector<Vec2> pts;
    pts.reserve(in.points.size());
    for (Vec2 p : in.points) {
        if (pts.empty() || (p - pts.back()).SqrLength() > 1e-8f) pts.push_back(p);
    }
    bool closed = in.closed;
    if (closed && pts.size() > 2 && (pts.front() - pts.back()).SqrLength() <= 1e-8f) pts.pop_back();
    size_t n = pts.size();
    if (n == 0) return;
    // Too few points for a loop. A single point becomes a dot shaped by the cap, and a butt cap
    // draws nothing; a closed pair of points is stroked as one open segment with caps.
    if (n == 1 || (closed && n == 2)) {
        if (n == 1) {
            if (cap == LineCap::Round) AddDisc(out, pts[0], hw);
            else if (cap == LineCap::Square)
                AddPositive(out, {pts[0] + Vec2{-hw, -hw}, pts[0] + Vec2{hw, -hw}, pts[0] + Vec2{hw, hw},
                                  pts[0] + Vec2{-hw, hw}});
            return;
        }
        closed = false;
    }
    size_t segCount = closed ? n : n - 1;
    for (size_t i = 0; i < segCount; ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % n];
        Vec2 d = (q - p).Normalized();
        Vec2 nrm{-d.y * hw, d.x * hw};
        if (!closed && cap == LineCap::Square) {
            if (i == 0) p -= d * hw;
            if (i + 1 == segCount) q += d * hw;
        }
        AddPositive(out, {p + nrm, q + nrm, q - nrm, p - nrm});
    }
    // A closed loop has a join at every vertex, an open one only at its inner vertices; its ends
    // are left to the caps.
    size_t firstJoin = closed ? 0 : 1, lastJoin = closed ? n : n - 1;
    for (size_t i = firstJoin; i < lastJoin; ++i) {
        Vec2 v = pts[i];
        Vec2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        Vec2 din = (v - prev).Normalized(), dout = (next - v).Normalized();
        // The dot product of unit directions is the cosine of the turn, so 0.94 means bends under
        // about 20 degrees. Triangles go on both sides, which saves finding the outer one: the
        // inner triangle only overlaps the quads, and on a straight run both have no area and are
        // dropped.
        if (Vec2::Dot(din, dout) > 0.94f) {
            // A shallow bend: a bevel fills the outer notch indistinguishably from a round join.
            Vec2 nin{-din.y * hw, din.x * hw}, nout{-dout.y * hw, dout.x * hw};
            AddPositive(out, {v, v + nin, v + nout});
            AddPositive(out, {v, v - nin, v - nout});
        } else {
            AddDisc(out, v, hw);
        }
    }
    if (!closed && cap == LineCap::Round) {
        AddDisc(out, pts.front(), hw);
        AddDisc(out, pts.back(), hw);
    }
}

// A non-horizontal polygon side with its top at (x0, y0) and its bottom at y1. The ends were
// swapped if needed, so dir keeps the original sense: 1 for downward, -1 for upward.
struct Edge {
    float x0, y0, y1, dxdy;
    int dir;
};

// 4x4 ordered dither, centred on zero, in 1/255 steps: breaks up the banding of smooth dark gradients.
constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// Entries 0 to 15 become offsets of at most 7.5/16 of a 1/255 step either way, too small to shift
// a colour by a whole step.
inline float Dither(int x, int y) { return (kBayer[y & 3][x & 3] - 7.5f) / (16.0f * 255.0f); }

}  // namespace

void Painter::Stroke(const Path& path, const StrokeStyle& style, const Paint& paint) {
    // One scale factor serves all directions, so the pen stays round even under an uneven
    // transform. The negated test below also rejects a NaN width.
    float hw = 0.5f * style.width * state_.transform.ScaleFactor();
    if (!(hw > 0.0f)) return;
    std::vector<FlatContour> geometry;
    for (const FlatContour& c : path.Flatten(state_.transform, tolerance_)) StrokeContour(c, hw, style.cap, geometry);
    Rasterize(geometry, paint, FillRule::NonZero);
}

void Painter::FillCircle(Vec2 centre, float radius, const Paint& paint) { Fill(Path().Circle(centre, radius), paint); }

void Painter::FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint, float rotationDegrees) {
    Fill(Path().Ellipse(centre, radii, rotationDegrees), paint);
}

void Painter::FillPolygon(const std::vector<Vec2>& points, const Paint& paint) { Fill(Path().Polygon(points), paint); }

// When both points coincide, a round or square cap still leaves a dot, through the single-point
// case of StrokeContour.
void Painter::Line(Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap) {
    Stroke(Path().MoveTo(a).LineTo(b), StrokeStyle{width, cap}, paint);
}

void Painter::Rasterize(const std::vector<FlatContour>& contours, const Paint& paint, FillRule rule) {
    const int W = target_->Width(), H = target_->Height();
    if (W == 0 || H == 0 || state_.opacity <= 0.0f) return;

    std::vector<Edge> edges;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const FlatContour& c : contours) {
        size_t n = c.points.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            Vec2 p = c.points[i], q = c.points[(i + 1) % n];
            // Non-finite points are kept out of the bounds and of the sort by y0, where a NaN
            // would break the ordering std::sort requires.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) continue;
            minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
            // A horizontal side is never crossed by a scanline and would divide by zero in the
            // slope, but it still counts for the bounds.
            if (p.y == q.y) continue;
            int dir = p.y < q.y ? 1 : -1;
            if (dir < 0) std::swap(p, q);
            edges.push_back({p.x, p.y, q.y, (q.x - p.x) / (q.y - p.y), dir});
        }
    }
    if (edges.empty()) return;
    // Clamped in float first: far-away geometry must not overflow the integer conversion.
    auto toRange = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
    const int rowStart = toRange(std::floor(minY), H), rowEnd = toRange(std::ceil(maxY), H);
    const int colStart = toRange(std::floor(minX), W), colEnd = toRange(std::ceil(maxX), W);
    if (rowStart >= rowEnd || colStart >= colEnd) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    // Paint set-up: gradients become a linear or radial function of the pixel centre.
    const Paint::Kind kind = paint.GetKind();
    const float opacity = state_.opacity;
    const ImageBlend blend = state_.blend;
    const Affine inv = state_.transform.Inverse();
    std::vector<Color> table;
    constexpr int kTable = 256;
    if (kind == Paint::Kind::Linear || kind == Paint::Kind::Radial) paint.BuildTable(table, kTable);
    float gx = 0, gy = 0, g0 = 0;  // linear: t = gx * x + gy * y + g0 in pixels
    if (kind == Paint::Kind::Linear) {
        Vec2 a = paint.PointA(), d = paint.PointB() - a;
        float len2 = d.SqrLength();
        if (len2 > 1e-12f) {
            // For a gradient from (0, 0) to (10, 0), k is (0.1, 0), so user x = 5 gives t = 0.5.
            // If both ends coincide, the coefficients stay zero and the whole shape takes the
            // colour at offset 0.
            Vec2 k = d / len2;  // t = dot(u - a, k), u = inv(pixel)
            gx = k.x * inv.a + k.y * inv.b;
            gy = k.x * inv.c + k.y * inv.d;
            g0 = k.x * inv.e + k.y * inv.f - Vec2::Dot(a, k);
        }
    }
    const float radiusInv = paint.Radius() > 1e-9f ? 1.0f / paint.Radius() : 0.0f;
    const Color solid = paint.SolidColor();
    uint8_t* pixels = target_->Pixels().data();
    const Image* clip = state_.clip;
    const uint8_t* clipPixels =
        (clip && clip->Width() == W && clip->Height() == H) ? clip->Pixels().data() : nullptr;
    if (clip && !clipPixels) return;  // a mask of another size hides everything rather than guess

    auto shade = [&](int x, int y, float cov) {
        float a = cov * opacity;
        if (clipPixels) {
            uint8_t m = clipPixels[(static_cast<size_t>(y) * W + x) * 4u + 3];
            if (m == 0) return;
            a *= m * (1.0f / 255.0f);
        }
        Color c;
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        switch (kind) {
            case Paint::Kind::Solid:
                c = solid;
                break;
            case Paint::Kind::Linear: {
                float t = Clamp01(gx * px + gy * py + g0);
                // Adding 0.5 rounds to the nearest entry; t = 1 gives 255.5, which truncates to
                // 255, the last valid index.
                c = table[static_cast<size_t>(t * (kTable - 1) + 0.5f)];
                break;
            }
            case Paint::Kind::Radial: {
                Vec2 u = inv.Apply({px, py}) - paint.PointA();
                float t = Clamp01(u.Length() * radiusInv);
                c = table[static_cast<size_t>(t * (kTable - 1) + 0.5f)];
                break;
            }
            case Paint::Kind::Shader:
                c = paint.Function() ? paint.Function()(inv.Apply({px, py})) : Color::Clear();
                break;
        }
        if (kind != Paint::Kind::Solid) {
            float dth = Dither(x, y);
            c.r += dth; c.g += dth; c.b += dth;
        }
        PixelBlend::Apply(pixels + (static_cast<size_t>(y) * W + x) * 4u, blend, c.r, c.g, c.b, c.a * a);
    };

    const int span = colEnd - colStart;
    // Per-row accumulators: area holds coverage of single pixels, delta the changes of a running
    // sum. A span may end exactly on the right border and write at index span, hence the extra
    // room.
    std::vector<float> area(static_cast<size_t>(span) + 2, 0.0f), delta(static_cast<size_t>(span) + 2, 0.0f);
    std::vector<size_t> active;
    struct Crossing { float x; int dir; };
    std::vector<Crossing> xs;
    size_t nextEdge = 0;
    constexpr int kSub = 4;
    constexpr float kWeight = 1.0f / kSub;
    const float left = static_cast<float>(colStart), right = static_cast<float>(colEnd);

    for (int py = rowStart; py < rowEnd; ++py) {
        int touchedLo = span + 1, touchedHi = -1;
        for (int j = 0; j < kSub; ++j) {
            // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the row. As sy only grows and the
            // edges are sorted by y0, nextEdge never has to step back.
            float sy = static_cast<float>(py) + (static_cast<float>(j) + 0.5f) * kWeight;
            while (nextEdge < edges.size() && edges[nextEdge].y0 <= sy) active.push_back(nextEdge++);
            xs.clear();
            for (size_t k = 0; k < active.size();) {
                const Edge& e = edges[active[k]];
                // An edge covers y0 <= sy < y1, so a vertex shared by two sides is counted once.
                // The last entry moves into the gap and k stays put to test it next; the order
                // lost does not matter because the crossings are sorted.
                if (e.y1 <= sy) {
                    active[k] = active.back();
                    active.pop_back();
                    continue;
                }
                xs.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.dir});
                ++k;
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int wind = 0;
            float xa = 0;
            for (const Crossing& c : xs) {
                bool was = rule == FillRule::NonZero ? wind != 0 : (wind & 1) != 0;
                wind += c.dir;
                bool now = rule == FillRule::NonZero ? wind != 0 : (wind & 1) != 0;
                // Only the change from outside to inside starts a span, so crossings within an
                // overlap leave xa alone and the union is counted once.
                if (!was && now) {
                    xa = c.x;
                } else if (was && !now) {
                    float la = std::max(xa, left) - left, lb = std::min(c.x, right) - left;
                    if (lb <= la) continue;
                    int ia = static_cast<int>(la), ib = static_cast<int>(lb);
                    if (ia == ib) {
                        area[ia] += (lb - la) * kWeight;
                    } else {
                        // A span from 1.25 to 3.5 gives pixel 1 0.75 and pixel 3 0.5 of the weight
                        // through area; delta adds a full weight from pixel 2 and takes it back at
                        // pixel 3. Long spans thus cost four writes whatever their length.
                        area[ia] += (static_cast<float>(ia + 1) - la) * kWeight;
                        delta[ia + 1] += kWeight;
                        delta[ib] -= kWeight;
                        area[ib] += (lb - static_cast<float>(ib)) * kWeight;
                    }
                    touchedLo = std::min(touchedLo, ia);
                    touchedHi = std::max(touchedHi, ib);
                }
            }
        }
        if (touchedHi < 0) continue;
        float run = 0;
        for (int i = touchedLo; i <= touchedHi; ++i) {
            run += delta[i];
            float cov = area[i] + run;
            // Clearing while reading leaves both buffers zero for the next row without wiping
            // their full width. This must come before the skip below, which also passes over the
            // spare entry at span.
            area[i] = 0;
            delta[i] = 0;
            if (i >= span || cov <= 1.0f / 512.0f) continue;
            shade(colStart + i, py, cov > 1.0f ? 1.0f : cov);
        }
    }
}

}  // namespace eng
