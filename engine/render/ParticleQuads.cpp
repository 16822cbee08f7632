/*
 * Turns each particle into one quad by building its rotated, scaled axes and adding half of each,
 * plus or minus, to its position; z is passed through unchanged.
 */
#include "engine/render/ParticleQuads.h"

#include <cmath>

namespace eng {

void ParticleQuads::Build(const ParticleSprite* particles, size_t count, const Sprite* sprite, QuadBatch& out) {
    // The texture belongs to the whole batch, so quads already in out change texture too.
    out.texture = sprite && sprite->texture ? sprite->texture->id() : 0;
    const Vec2 uv0 = sprite ? sprite->uvMin() : Vec2{0, 0};
    const Vec2 uv1 = sprite ? sprite->uvMax() : Vec2{1, 1};
    const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    out.quads.reserve(out.quads.size() + count);
    for (size_t i = 0; i < count; ++i) {
        const ParticleSprite& p = particles[i];
        const float r = p.rotation * kDeg2Rad;
        const float c = std::cos(r), s = std::sin(r);
        // The particle's own axes: where its local x and y units land after the turn and the size.
        const Vec2 ax{c * p.size.x, s * p.size.x};
        // With size (2, 1) and rotation 90, ax is (0, 2) and ay is (-1, 0), so the bottom-left
        // corner (-0.5, -0.5) lands at (0.5, -1) from the centre.
        const Vec2 ay{-s * p.size.y, c * p.size.y};
        Quad q;
        for (int k = 0; k < 4; ++k) {
            Vec2 at = ax * kCorners[k].x + ay * kCorners[k].y;
            q.v[k] = {{p.position.x + at.x, p.position.y + at.y, p.position.z}, uvs[k], p.color};
        }
        out.quads.push_back(q);
    }
}

}  // namespace eng
