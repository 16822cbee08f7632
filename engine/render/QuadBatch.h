#pragma once
// What a renderer hands its material's shader: quads in world space with one texture.
#include <vector>

#include "engine/app/IRenderBackend.h"
#include "engine/base/Math.h"

namespace eng {

// A corner in world space, before projection.
struct WorldVertex {
    Vec3 pos;
    Vec2 uv;      // v = 0 at the texture's bottom row
    Color color;
};

// Four corners counter-clockwise as drawn unflipped: bottom-left, bottom-right, top-right, top-left.
struct Quad {
    WorldVertex v[4];
};

// A renderer's quads for one frame and one camera.
struct QuadBatch {
    TextureId texture = 0;  // the sprite's (or the line's main texture); 0: solid colour
    std::vector<Quad> quads;
    void Clear() {
        texture = 0;
        quads.clear();
    }
};

}  // namespace eng
