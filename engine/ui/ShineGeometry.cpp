#include "engine/ui/ShineGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

struct Poly {
    Vec2 p[8];
    int n = 0;
};

// The part of a convex polygon where dot(p, d) lies on the kept side of `edge` (keepAbove: >= edge).
Poly Clip(const Poly& in, Vec2 d, float edge, bool keepAbove) {
    Poly out;
    for (int i = 0; i < in.n; ++i) {
        Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
        float da = Vec2::Dot(a, d) - edge, db = Vec2::Dot(b, d) - edge;
        if (!keepAbove) {
            da = -da;
            db = -db;
        }
        if (da >= 0) out.p[out.n++] = a;
        if ((da >= 0) != (db >= 0) && out.n < 8) out.p[out.n++] = a + (b - a) * (da / (da - db));
    }
    return out;
}

}  // namespace

void ShineGeometry::Build(const Rect& rect, const Band& band, std::vector<Piece>& out) {
    float r = band.rotation * kDeg2Rad;
    Vec2 d{std::cos(r), std::sin(r)};
    Poly box;
    box.p[0] = {rect.x, rect.y};
    box.p[1] = {rect.x + rect.w, rect.y};
    box.p[2] = {rect.x + rect.w, rect.y + rect.h};
    box.p[3] = {rect.x, rect.y + rect.h};
    box.n = 4;
    float lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < 4; ++i) {
        float t = Vec2::Dot(box.p[i], d);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    float w = Clamp01(band.width) * (hi - lo);
    if (w <= 0) return;
    float centre = Lerp(lo - w * 0.5f, hi + w * 0.5f, Clamp01(band.location));
    float fade = Clamp01(band.softness) * w * 0.5f;
    // Three slabs: fading in, full, fading out. Opacity is linear across each, so corner values are exact.
    const float edges[4] = {centre - w * 0.5f, centre - w * 0.5f + fade, centre + w * 0.5f - fade, centre + w * 0.5f};
    const float alphas[4] = {0, 1, 1, 0};
    for (int s = 0; s < 3; ++s) {
        float a = edges[s], b = edges[s + 1];
        if (b - a <= 1e-6f) continue;
        Poly piece = Clip(Clip(box, d, a, true), d, b, false);
        if (piece.n < 3) continue;
        auto alphaAt = [&](Vec2 p) { return Lerp(alphas[s], alphas[s + 1], Clamp01((Vec2::Dot(p, d) - a) / (b - a))); };
        // A fan from the first corner, two triangles to a quad.
        for (int i = 1; i + 1 < piece.n; i += 2) {
            Piece q;
            int idx[4] = {0, i, i + 1, std::min(i + 2, piece.n - 1)};
            for (int k = 0; k < 4; ++k) {
                q.pos[k] = piece.p[idx[k]];
                q.alpha[k] = alphaAt(q.pos[k]);
            }
            out.push_back(q);
        }
    }
}

}  // namespace eng
