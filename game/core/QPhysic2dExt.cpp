/*
 * Probes a strip with parallel rays and stops at the first ray that hits, which need not be the
 * nearest hit.
 */
#include "game/core/QPhysic2dExt.h"

#include "engine/physics2d/Physics2D.h"

namespace orbitwing {

eng::Collider2D* QPhysic2dExt::MultiRaycast(int rayCount, eng::Vec2 pos, eng::Vec2 dir, float size, eng::LayerMask layerMask,
                                            float distance) {
    // As long as dir, so offsets match size only for a unit dir.
    eng::Vec2 side{-dir.y, dir.x};
    for (int k = 0; k < rayCount; ++k) {
        float o = -size / 2 + static_cast<float>(k) * size / static_cast<float>(rayCount);
        if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(pos + side * o, dir, distance, layerMask)) return hit.collider;
    }
    return nullptr;
}

}  // namespace orbitwing
