#pragma once
// Finds the particle effect of an object once, for the scripts that play, stop or recolour it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

class ParticlePlayer : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> par;  // found on first use (its node or a child)

    // Its effect, found on first use; none when the object has no particle system.
    eng::ParticleSystem* Par();
};

}  // namespace orbitwing
