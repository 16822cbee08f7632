#pragma once
// Particle textures, white so effects can tint them: "particle_dot" (soft round), "particle_spark"
// (a streak along y), "particle_smoke" (a noisy puff), "particle_feather", "particle_ring",
// "particle_debris" (a rock chip). Half a unit each, pivot at the centre.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class ParticleArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
