#pragma once
// The quads of a posed skeleton: each draw item is its sprite's rectangle on the item's four corners, in
// draw order. Parts drawn from different textures go to separate batches, consecutive parts sharing a
// texture to one. A mirrored part (negative width) keeps its corners as they are, so its triangles wind
// the other way; nothing downstream culls by winding.
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonDrawItem.h"

namespace eng {

class SkeletonQuads {
public:
    // Fills batches (reusing its entries; `used` says how many hold quads) from the items at depth z.
    // Items whose sprite the library lacks are skipped (the library logs the name once).
    static void Build(const std::vector<skel::SkeletonDrawItem>& items, float z, SpriteLibrary& sprites,
                      std::vector<QuadBatch>& batches, size_t& used);
};

}  // namespace eng
