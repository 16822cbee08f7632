/*
 * Walks the draw items once, resolves each sprite by name and appends its quad to the batch in
 * progress. The caller's vector only grows between calls, so entries at or past used may hold old
 * quads and must not be drawn.
 */
#include "engine/render/SkeletonQuads.h"

namespace eng {

void SkeletonQuads::Build(const std::vector<skel::SkeletonDrawItem>& items, float z, SpriteLibrary& sprites,
                          std::vector<QuadBatch>& batches, size_t& used) {
    used = 0;
    for (const skel::SkeletonDrawItem& item : items) {
        if (!item.sprite || item.sprite->empty() || item.color.a <= 0) continue;
        std::shared_ptr<const Sprite> sprite = sprites.Get(*item.sprite);
        if (!sprite) continue;
        TextureId texture = sprite->texture ? sprite->texture->id() : 0;
        // Only the latest batch is compared, which preserves draw order: textures A, A, B, A give
        // three batches, not two.
        if (used == 0 || batches[used - 1].texture != texture) {
            if (batches.size() <= used) batches.emplace_back();
            batches[used].Clear();
            batches[used].texture = texture;
            ++used;
        }
        const Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
        const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
        Quad q;
        for (int k = 0; k < 4; ++k) q.v[k] = {{item.corners[k].x, item.corners[k].y, z}, uvs[k], item.color};
        batches[used - 1].quads.push_back(q);
    }
}

}  // namespace eng
