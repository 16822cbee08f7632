#pragma once
// The quads of a run of live particles: each particle a sprite-textured square (or the sprite's
// rectangle stretched to the particle's size) turned by its rotation about its centre, in world space.
#include <cstddef>

#include "engine/particles/ParticleSprite.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleQuads {
public:
    // Appends one quad per particle to out (sprite may be none: untextured quads in the particle colours)
    // and sets out's texture to the sprite's.
    static void Build(const ParticleSprite* particles, size_t count, const Sprite* sprite, QuadBatch& out);
};

}  // namespace eng
