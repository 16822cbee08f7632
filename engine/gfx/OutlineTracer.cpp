#include "engine/gfx/OutlineTracer.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<std::vector<Vec2>> OutlineTracer::TracePixels(const Image& image, uint8_t alphaThreshold) {
    std::vector<std::vector<Vec2>> loops;
    const int w = image.Width(), h = image.Height();
    if (w == 0 || h == 0) return loops;
    // Sample grid with a transparent ring: sample (i, j) is pixel (i - 1, j - 1).
    const int sw = w + 2, sh = h + 2;
    std::vector<float> alpha(static_cast<size_t>(sw) * sh, 0.0f);
    const auto& px = image.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y + 1) * sw + x + 1] = px[(static_cast<size_t>(y) * w + x) * 4 + 3];
    const float thr = static_cast<float>(alphaThreshold);
    auto inside = [&](int i, int j) { return alpha[static_cast<size_t>(j) * sw + i] >= thr; };
    auto sampleAlpha = [&](int i, int j) { return alpha[static_cast<size_t>(j) * sw + i]; };

    // Edge ids: horizontal edge from sample (i, j) to (i + 1, j) is 2 * (j * sw + i), vertical edge from
    // (i, j) to (i, j + 1) is that plus one. next[e] = the edge the boundary continues to.
    std::vector<int> next(static_cast<size_t>(sw) * sh * 2, -1);
    auto hEdge = [&](int i, int j) { return 2 * (j * sw + i); };
    auto vEdge = [&](int i, int j) { return 2 * (j * sw + i) + 1; };

    for (int j = 0; j + 1 < sh; ++j) {
        for (int i = 0; i + 1 < sw; ++i) {
            // Corners clockwise on screen: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
            bool in[4] = {inside(i, j), inside(i + 1, j), inside(i + 1, j + 1), inside(i, j + 1)};
            int count = in[0] + in[1] + in[2] + in[3];
            if (count == 0 || count == 4) continue;
            // Cell edges in the same order: 0 top, 1 right, 2 bottom, 3 left; corner k lies between
            // edges k - 1 and k.
            int edge[4] = {hEdge(i, j), vEdge(i + 1, j), hEdge(i, j + 1), vEdge(i, j)};
            auto link = [&](int from, int to) { next[static_cast<size_t>(edge[from])] = edge[to]; };
            bool saddle = count == 2 && in[0] == in[2];
            if (saddle) {
                float mean = 0.25f * (sampleAlpha(i, j) + sampleAlpha(i + 1, j) + sampleAlpha(i + 1, j + 1) +
                                      sampleAlpha(i, j + 1));
                bool centreIn = mean >= thr;
                for (int k = 0; k < 4; ++k) {
                    if (centreIn && !in[k]) link((k + 3) & 3, k);   // cut off each outside corner
                    if (!centreIn && in[k]) link(k, (k + 3) & 3);   // cut off each inside corner
                }
                continue;
            }
            // One run of inside corners s..e (cyclic): the boundary enters at edge e and leaves at s - 1.
            int s = 0;
            while (!(in[s] && !in[(s + 3) & 3])) ++s;
            int e = s;
            while (in[(e + 1) & 3]) e = (e + 1) & 3;
            link(e, (s + 3) & 3);
        }
    }

    // Position of an edge's crossing, in pixel coordinates.
    auto point = [&](int id) -> Vec2 {
        int cell = id / 2;
        int i = cell % sw, j = cell / sw;
        bool vertical = (id & 1) != 0;
        int i2 = vertical ? i : i + 1, j2 = vertical ? j + 1 : j;
        float a0 = sampleAlpha(i, j), a1 = sampleAlpha(i2, j2);
        float t = std::fabs(a1 - a0) > 1e-6f ? (thr - a0) / (a1 - a0) : 0.5f;
        t = Clamp01(t);
        float x = static_cast<float>(i) + (vertical ? 0.0f : t);
        float y = static_cast<float>(j) + (vertical ? t : 0.0f);
        return {x - 0.5f, y - 0.5f};  // sample (i, j) sits at the centre of pixel (i - 1, j - 1)
    };

    for (size_t start = 0; start < next.size(); ++start) {
        if (next[start] < 0) continue;
        std::vector<Vec2> loop;
        int e = static_cast<int>(start);
        while (e >= 0 && next[static_cast<size_t>(e)] >= 0) {
            loop.push_back(point(e));
            int n = next[static_cast<size_t>(e)];
            next[static_cast<size_t>(e)] = -1;
            e = n;
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    if (len2 < 1e-12f) return (p - a).Length();
    float t = Clamp01(Vec2::Dot(p - a, ab) / len2);
    return (p - (a + ab * t)).Length();
}

void Simplify(const std::vector<Vec2>& pts, size_t first, size_t last, float tol, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float best = -1;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
        float d = SegmentDistance(pts[i], pts[first], pts[last]);
        if (d > best) { best = d; index = i; }
    }
    if (best > tol) {
        keep[index] = true;
        Simplify(pts, first, index, tol, keep);
        Simplify(pts, index, last, tol, keep);
    }
}

}  // namespace

std::vector<Vec2> OutlineTracer::SimplifyLoop(const std::vector<Vec2>& loop, float tolerance) {
    size_t n = loop.size();
    if (n <= 3) return loop;
    // Split the loop at its first point and the point farthest from it, simplify both halves.
    size_t far = 0;
    float best = -1;
    for (size_t i = 1; i < n; ++i) {
        float d = (loop[i] - loop[0]).SqrLength();
        if (d > best) { best = d; far = i; }
    }
    std::vector<Vec2> pts(loop);
    pts.push_back(loop[0]);
    std::vector<bool> keep(pts.size(), false);
    keep[0] = keep[far] = keep[n] = true;
    Simplify(pts, 0, far, tolerance, keep);
    Simplify(pts, far, n, tolerance, keep);
    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(pts[i]);
    // The start point was kept only because the loop began there; drop it if its neighbours cover it.
    if (out.size() > 3 && SegmentDistance(out[0], out.back(), out[1]) <= tolerance) out.erase(out.begin());
    if (out.size() < 3) {
        // A sliver: keep the point farthest from the chord as the third corner.
        size_t third = 0;
        float d3 = -1;
        for (size_t i = 0; i < n; ++i) {
            float d = SegmentDistance(loop[i], loop[0], loop[far]);
            if (d > d3) { d3 = d; third = i; }
        }
        out = {loop[0], loop[std::min(far, third)], loop[std::max(far, third)]};
    }
    return out;
}

float OutlineTracer::SignedArea(const std::vector<Vec2>& loop) {
    float a = 0;
    for (size_t i = 0, n = loop.size(); i < n; ++i) a += Vec2::Cross(loop[i], loop[(i + 1) % n]);
    return 0.5f * a;
}

std::vector<std::vector<Vec2>> OutlineTracer::TraceUnits(const Image& image, Vec2 pivotPixels, float pixelsPerUnit,
                                                         const OutlineOptions& options) {
    std::vector<std::pair<float, std::vector<Vec2>>> found;
    for (auto& loop : TracePixels(image, options.alphaThreshold)) {
        float area = SignedArea(loop);
        bool outer = area > 0;
        if (std::fabs(area) < options.minAreaPixels) continue;
        if (!outer && !options.keepHoles) continue;
        std::vector<Vec2> simple = SimplifyLoop(loop, options.tolerancePixels);
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
        for (Vec2& p : simple) p = {(p.x - pivotPixels.x) / ppu, (pivotPixels.y - p.y) / ppu};
        // The y flip reverses the winding; colliders expect outer loops counter-clockwise.
        if ((SignedArea(simple) > 0) != outer) std::reverse(simple.begin(), simple.end());
        found.push_back({std::fabs(area), std::move(simple)});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<Vec2>> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

}  // namespace eng
