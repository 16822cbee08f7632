#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A quad over the part (u0, v0)..(u1, v1) of the rect, in fractions, with matching texture coordinates.
UiQuad Part(const UiSpriteFrame& f, Rect r, float u0, float v0, float u1, float v1) {
    UiQuad q;
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        q.pos[i] = {r.x + r.w * us[i], r.y + r.h * vs[i]};
        q.uv[i] = {Lerp(f.uvMin.x, f.uvMax.x, us[i]), Lerp(f.uvMin.y, f.uvMax.y, vs[i])};
    }
    return q;
}

// A point given as fractions of the rect.
void Corner(const UiSpriteFrame& f, Rect r, Vec2 n, Vec2& pos, Vec2& uv) {
    pos = {r.x + r.w * n.x, r.y + r.h * n.y};
    uv = {Lerp(f.uvMin.x, f.uvMax.x, n.x), Lerp(f.uvMin.y, f.uvMax.y, n.y)};
}

// Where the ray from the centre at angle a (degrees, counter-clockwise from +x) leaves the unit square.
Vec2 SquareEdge(float a) {
    float c = std::cos(a * kDeg2Rad), s = std::sin(a * kDeg2Rad);
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// Counter-clockwise sector [a0, a1] (degrees, inside one quadrant q = 0..3 starting at +x) of the unit square.
void Sector(const UiSpriteFrame& f, Rect r, int q, float a0, float a1, std::vector<UiQuad>& out) {
    if (a1 - a0 <= 1e-4f) return;
    Vec2 pts[4];
    int n = 0;
    pts[n++] = {0.5f, 0.5f};
    pts[n++] = SquareEdge(a0);
    float corner = 45.0f + 90.0f * static_cast<float>(q);
    if (a0 < corner && corner < a1) {
        static constexpr Vec2 kCorners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        pts[n++] = kCorners[q];
    }
    pts[n++] = SquareEdge(a1);
    if (n == 3) pts[3] = pts[2];
    UiQuad quad;
    for (int i = 0; i < 4; ++i) Corner(f, r, pts[i], quad.pos[i], quad.uv[i]);
    out.push_back(quad);
}

}  // namespace

Rect ImageGeometry::DrawRect(const UiSpriteFrame& frame, Rect rect, bool preserveAspect, Vec2 pivot) {
    if (!preserveAspect || frame.size.x <= 0 || frame.size.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    float spriteRatio = frame.size.x / frame.size.y;
    float rectRatio = rect.w / rect.h;
    if (spriteRatio > rectRatio) {
        float h = rect.w / spriteRatio;
        rect.y += (rect.h - h) * pivot.y;
        rect.h = h;
    } else {
        float w = rect.h * spriteRatio;
        rect.x += (rect.w - w) * pivot.x;
        rect.w = w;
    }
    return rect;
}

void ImageGeometry::Simple(const UiSpriteFrame& frame, Rect rect, std::vector<UiQuad>& out) {
    out.push_back(Part(frame, rect, 0, 0, 1, 1));
}

void ImageGeometry::Sliced(const UiSpriteFrame& frame, Rect rect, std::vector<UiQuad>& out) {
    if (!frame.HasBorder()) {
        Simple(frame, rect, out);
        return;
    }
    float l = frame.borderLeft, rr = frame.borderRight, b = frame.borderBottom, t = frame.borderTop;
    // Borders too wide for the rect shrink in proportion, so the corners still meet.
    if (l + rr > rect.w && l + rr > 0) {
        float k = rect.w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > rect.h && b + t > 0) {
        float k = rect.h / (b + t);
        b *= k;
        t *= k;
    }
    // Positions (canvas units from the rect's corner) and texture fractions of the four cuts per axis.
    float xs[4] = {0, l, rect.w - rr, rect.w};
    float ys[4] = {0, b, rect.h - t, rect.h};
    float su = frame.size.x > 0 ? 1 / frame.size.x : 0, sv = frame.size.y > 0 ? 1 / frame.size.y : 0;
    float us[4] = {0, frame.borderLeft * su, 1 - frame.borderRight * su, 1};
    float vs[4] = {0, frame.borderBottom * sv, 1 - frame.borderTop * sv, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            UiQuad q;
            const int cx[4] = {x, x + 1, x + 1, x};
            const int cy[4] = {y, y, y + 1, y + 1};
            for (int i = 0; i < 4; ++i) {
                q.pos[i] = {rect.x + xs[cx[i]], rect.y + ys[cy[i]]};
                q.uv[i] = {Lerp(frame.uvMin.x, frame.uvMax.x, us[cx[i]]), Lerp(frame.uvMin.y, frame.uvMax.y, vs[cy[i]])};
            }
            out.push_back(q);
        }
    }
}

void ImageGeometry::Filled(const UiSpriteFrame& frame, Rect rect, FillMethod method, int origin, float amount,
                           bool clockwise, std::vector<UiQuad>& out) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1) out.push_back(Part(frame, rect, 1 - amount, 0, 1, 1));
            else out.push_back(Part(frame, rect, 0, 0, amount, 1));
            return;
        case FillMethod::Vertical:
            if (origin == 1) out.push_back(Part(frame, rect, 0, 1 - amount, 1, 1));
            else out.push_back(Part(frame, rect, 0, 0, 1, amount));
            return;
        case FillMethod::Radial360: break;
    }
    if (amount >= 1) {
        Simple(frame, rect, out);
        return;
    }
    // The filled angles, counter-clockwise from +x, as one interval [lo, lo + sweep] taken modulo 360.
    static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[((origin % 4) + 4) % 4];
    float sweep = amount * 360.0f;
    float lo = clockwise ? start - sweep : start;
    lo = std::fmod(lo, 360.0f);
    if (lo < 0) lo += 360.0f;
    float hi = lo + sweep;
    // Each quadrant [90q, 90q + 90] meets the interval and its copy one turn on.
    for (int q = 0; q < 4; ++q) {
        float q0 = 90.0f * static_cast<float>(q), q1 = q0 + 90.0f;
        for (float shift : {0.0f, 360.0f}) {
            float a0 = std::max(q0 + shift, lo), a1 = std::min(q1 + shift, hi);
            if (a1 > a0) Sector(frame, rect, q, a0 - shift, a1 - shift, out);
        }
    }
}

}  // namespace eng
