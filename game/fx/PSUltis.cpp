#include "game/fx/PSUltis.h"

#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

void PSUltis::CopyFrom(eng::ParticleSystem& target, const eng::ParticleSystem& source) {
    if (&target == &source) return;
    // The settings are one value holding every module in order, renderer last.
    target.settings = source.settings;
}

}  // namespace orbitwing
