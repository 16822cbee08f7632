#pragma once
// The engine's particle systems: which ones run, their clocks and their random seeds. The Engine owns
// one and steps it in the animation phase of each frame; the renderer reads the live particles from it.
#include <cstdint>
#include <vector>

#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSprite.h"

namespace eng {

class ParticleSystem;

class ParticleWorld {
public:
    ParticleWorld();
    ~ParticleWorld();
    ParticleWorld(const ParticleWorld&) = delete;
    ParticleWorld& operator=(const ParticleWorld&) = delete;

    static ParticleWorld& Current();
    static bool HasCurrent();

    // Advances every system on an active node: by scaledDt, or by realDt for real-time systems.
    void Step(float scaledDt, float realDt);
    // Systems on active nodes, in the order they became active.
    const std::vector<ParticleSystem*>& systems() const { return systems_; }
    // Appends every live particle as world sprites, one batch per system that has any, in system order.
    void Collect(std::vector<ParticleBatch>& batches, std::vector<ParticleSprite>& sprites) const;
    // Live particles across every system.
    int particleCount() const;

    // The seed of the next system created: a fixed sequence from the engine's start.
    uint64_t NextSeed();

private:
    friend class ParticleSystem;
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);

    std::vector<ParticleSystem*> systems_;
    uint64_t seedCounter_ = 0;
};

}  // namespace eng
