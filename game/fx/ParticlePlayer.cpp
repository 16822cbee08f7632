/*
 * Caches a node's particle system in par, searching again on later calls for as long as none is
 * held.
 */
#include "game/fx/ParticlePlayer.h"

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(ParticlePlayer);

eng::ParticleSystem* ParticlePlayer::Par() {
    if (!par) par = node().GetComponentInChildren<eng::ParticleSystem>(true);
    return par.get();
}

}  // namespace orbitwing
