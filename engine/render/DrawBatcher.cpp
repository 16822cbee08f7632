/*
 * Gathers projected triangles in one pending vertex and index list and sends it to the backend
 * when the texture, blend or clip changes, when it is full, or on destruction. A quad is taken to
 * camera space, rejected by depth, split if it recedes in perspective, cut at the near plane,
 * projected, and dropped if off screen. Cutting comes before projecting because the perspective
 * division breaks down at and behind the camera. The backend and the projection are held by
 * reference and must outlive the batcher, whose destructor still draws.
 */
#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Checked only before a quad is added, so the pieces of the last quad may take a batch somewhat
// past this.
constexpr size_t kMaxBatchVertices = 30000;  // a long frame of bullets still goes in a few draws
constexpr int kMaxSplit = 8;
}  // namespace

DrawBatcher::DrawBatcher(IRenderBackend& backend, const CameraProjection& projection)
    : backend_(backend), projection_(projection) {}

void DrawBatcher::SetClip(const PixelRect* clip) {
    bool has = clip != nullptr;
    if (has == hasClip_ && (!has || *clip == clip_)) return;
    // Pending quads were added under the old clip and must be drawn with it before it is replaced.
    Flush();
    hasClip_ = has;
    if (has) clip_ = *clip;
}

void DrawBatcher::Begin(TextureId texture, Blend blend) {
    // The empty case matters: with nothing pending, the texture and blend must still be set for
    // the coming quad.
    if (vertices_.empty() || texture != texture_ || blend != blend_ || vertices_.size() >= kMaxBatchVertices) {
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
}

void DrawBatcher::Flush() {
    if (vertices_.empty()) return;
    backend_.Draw(texture_, vertices_, indices_, blend_, hasClip_ ? &clip_ : nullptr);
    ++draws_;
    vertices_.clear();
    indices_.clear();
}

void DrawBatcher::AddQuad(TextureId texture, Blend blend, const Quad& quad) {
    ViewVertex q[4];
    float zMin = 1e30f, zMax = -1e30f;
    for (int i = 0; i < 4; ++i) {
        q[i] = {projection_.ToView(quad.v[i].pos), quad.v[i].uv, quad.v[i].color};
        zMin = std::min(zMin, q[i].view.z);
        zMax = std::max(zMax, q[i].view.z);
    }
    float nearZ = projection_.nearClip();
    // Only quads wholly outside the depth range go; one that straddles the far plane is drawn
    // whole.
    if (zMax < nearZ || zMin > projection_.farClip()) return;
    Begin(texture, blend);
    int split = 1;
    if (!projection_.orthographic()) {
        float front = std::max(zMin, nearZ);
        // Four cells a side for each doubling of depth beyond the front: z from 10 to 15 gives 0.5
        // * 4 = 2, so a 2x2 grid; a quad facing the camera gives 0, raised to 1.
        split = std::clamp(static_cast<int>(std::ceil((zMax - front) / front * 4)), 1, kMaxSplit);
    }
    if (split == 1) {
        AddViewQuad(q);
        return;
    }
    // Bilinear grid over the quad: corners 0-1 along the bottom edge, 3-2 along the top edge.
    auto at = [&](float s, float t) {
        auto mix = [](const ViewVertex& a, const ViewVertex& b, float k) {
            return ViewVertex{Vec3::Lerp(a.view, b.view, k), Vec2::Lerp(a.uv, b.uv, k), Color::Lerp(a.color, b.color, k)};
        };
        return mix(mix(q[0], q[1], s), mix(q[3], q[2], s), t);
    };
    float step = 1.0f / static_cast<float>(split);
    for (int j = 0; j < split; ++j)
        for (int i = 0; i < split; ++i) {
            // Neighbouring cells compute their shared edge from the same product, so their corners
            // match exactly and leave no cracks.
            float s0 = i * step, s1 = (i + 1) * step, t0 = j * step, t1 = (j + 1) * step;
            ViewVertex cell[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
            AddViewQuad(cell);
        }
}

void DrawBatcher::AddViewQuad(const ViewVertex (&q)[4]) {
    float nearZ = projection_.nearClip();
    bool allFront = true, anyFront = false;
    for (const ViewVertex& v : q) {
        allFront = allFront && v.view.z >= nearZ;
        anyFront = anyFront || v.view.z >= nearZ;
    }
    if (!anyFront) return;
    if (allFront) {
        AddPolygon(q, 4);
        return;
    }
    // The part in front of the near plane (Sutherland-Hodgman against one plane: at most five corners).
    ViewVertex out[5];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const ViewVertex& a = q[i];
        const ViewVertex& b = q[(i + 1) % 4];
        bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
        if (aIn) out[n++] = a;
        if (aIn != bIn) {
            // One end is in front and the other is not, so the z values differ and the divisor is
            // not zero. With nearZ 0.3, z from 0.1 to 0.5 gives k = 0.2 / 0.4 = 0.5.
            float k = (nearZ - a.view.z) / (b.view.z - a.view.z);
            out[n++] = {Vec3::Lerp(a.view, b.view, k), Vec2::Lerp(a.uv, b.uv, k), Color::Lerp(a.color, b.color, k)};
        }
    }
    if (n >= 3) AddPolygon(out, n);
}

void DrawBatcher::AddPolygon(const ViewVertex* poly, int count) {
    Vec2 screen = projection_.screen();
    Vertex projected[5];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < count; ++i) {
        Vec2 p = projection_.ViewToScreen(poly[i].view);
        projected[i] = {p, poly[i].uv, poly[i].color};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Tests the bounding box against the whole screen, not the clip rectangle; a polygon partly on
    // screen is kept uncut.
    if (x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y) return;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), projected, projected + count);
    // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4,
    // offset by base because the batch shares one vertex list.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    ++quads_;
}

}  // namespace eng
