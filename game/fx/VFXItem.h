#pragma once
// A pooled effect item (the `vfx` pool of LocalPool): it takes on the look of any particle effect and
// plays it, so bullet impacts and enemy deaths need no pool per effect. Once its effect has played out
// it deactivates itself, which gives it back to the pool.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

class VFXItem : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> par;  // its own effect, found on first use (its node or a child)

    // Its effect, found on first use; none when the item has no particle system.
    eng::ParticleSystem* Par();
    // Stops and clears its effect, then makes it a copy of source.
    void Setup(const eng::ParticleSystem& source);
    // Plays its effect from the start.
    void Play();

    void OnCreate() override;   // makes room for any effect's settings and particles, so a copy allocates nothing
    void OnUpdate() override;   // deactivates the item once its played effect has finished
    void OnDisable() override;  // a given-back item forgets it was playing

    static constexpr int kReservedParticles = 128;  // particles an item holds without growing
    static constexpr size_t kReservedKeys = 8;      // bursts, colour keys and size keys likewise

private:
    bool played_ = false;
};

}  // namespace orbitwing
