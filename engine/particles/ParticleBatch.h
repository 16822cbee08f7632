#pragma once
// The live particles of one system as a run of sprites, with what the renderer needs to draw them.
#include <cstddef>
#include <string>

#include "engine/particles/ParticleSettings.h"

namespace eng {

class ParticleSystem;

struct ParticleBatch {
    const ParticleSystem* system = nullptr;
    const std::string* sprite = nullptr;  // sprite name (the system's renderer setting)
    ParticleBlend blend = ParticleBlend::Alpha;
    int sortingOrder = 0;
    int layer = 0;                        // the node's layer, for camera culling masks
    size_t first = 0;                     // index of its first sprite in the sprite list
    size_t count = 0;                     // sprites in the run, oldest particle first
};

}  // namespace eng
