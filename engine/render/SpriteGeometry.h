#pragma once
// The quads of a sprite in its node's local space, before the node's transform: one quad for a simple
// sprite, up to nine for a sliced one whose corners keep their size while the middle stretches.
// Flips mirror the geometry about the pivot (the node's origin), as a negative scale would.
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size
    Sliced,  // 9-slice to the renderer's size, borders unscaled (shrunk evenly when they do not fit)
};

class SpriteGeometry {
public:
    // Appends the quads (world units, pivot at the origin) to out.
    static void Build(const Sprite& sprite, SpriteDrawMode mode, Vec2 size, bool flipX, bool flipY, Color color,
                      std::vector<Quad>& out);
};

}  // namespace eng
