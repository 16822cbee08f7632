#pragma once
// A particle effect on a node: emits, moves and ages its particles on its own clock (scaled frame time,
// or real time for settings.main.realTime) in the engine's animation step, while its node is active.
//
// Playback: Play starts a cycle (after the start delay); a looping system repeats cycles until stopped, a
// non-looping one stops emitting at the end of its cycle. isPlaying() turns false at Stop, and for a
// finished non-looping system once its last particle has died. Stopping leaves live particles to fade
// out on their own unless asked to clear. Deactivating the node stops and clears it; with playOnAwake
// it plays again when reactivated.
//
// Each system draws from its own random stream, seeded from a per-engine counter at creation, so effects
// are repeatable run to run and never consume the gameplay stream. Particle storage is reserved for
// maxParticles up front: a warmed system allocates nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/base/Rng.h"
#include "engine/object/Behaviour.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSprite.h"

namespace eng {

class ParticleSystem : public Behaviour {
public:
    enum class StopMode {
        Emitting,          // no new particles; live ones live out their lives
        EmittingAndClear,  // no new particles, and the live ones go at once
    };

    // The whole look and timing. Assigning another system's settings copies every module.
    ParticleSettings settings;

    // Starts playing from the beginning of a cycle unless already playing; live particles stay.
    void Play(bool withChildren = true);
    // Ends emission (and playing); with EmittingAndClear the live particles go too.
    void Stop(bool withChildren = true, StopMode mode = StopMode::Emitting);
    // Removes every live particle; playback carries on.
    void Clear(bool withChildren = true);
    // From Play until Stop, or until a finished non-looping cycle has no particles left.
    bool isPlaying() const { return playing_; }
    // Playing and still inside an emitting cycle (the start delay included).
    bool isEmitting() const { return emitting_; }
    // Live particles now.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    double time() const { return time_; }

    // Both start colours become `color`.
    void SetStartColor(Color color);
    // Both start colours take the red, green and blue of `color`; each keeps its own alpha.
    void SetStartColorRgbKeepAlpha(Color color);
    // Height of new particles relative to their size (booster flames stretch it).
    float startSizeYMultiplier() const { return settings.main.startSizeYMultiplier; }
    void SetStartSizeYMultiplier(float value) { settings.main.startSizeYMultiplier = value; }
    // Bursts in the emission settings.
    int burstCount() const { return static_cast<int>(settings.emission.bursts.size()); }
    // The burst at index, or an empty burst (count 0) when there is none.
    ParticleBurst burst(int index) const;
    // Sets the burst at index, adding empty bursts before it when the list is shorter.
    void SetBurst(int index, const ParticleBurst& burst);
    // Radius of the emission shape (half the length of an edge).
    float shapeRadius() const { return settings.shape.radius; }
    void SetShapeRadius(float radius) { settings.shape.radius = radius; }

    // Restarts this system's random stream (tests and replays that want a chosen stream).
    void SetRandomSeed(uint64_t seed) { rng_.Seed(seed); }
    // Advances by dt seconds of the system's clock; the engine calls it once per frame.
    void Simulate(float dt);
    // Live particles, oldest first, in the system's space.
    const std::vector<Particle>& particles() const { return particles_; }
    // Appends the live particles as world-space sprites, oldest first, with the over-lifetime colour
    // and size applied.
    void AppendSprites(std::vector<ParticleSprite>& out) const;

    // Saved fields: the settings.
    void Reflect(Reflector& r) override;
    // Takes the next seed of the engine's effect streams.
    void OnCreate() override;
    // Joins the simulated effects; plays when settings.main.playOnAwake.
    void OnEnable() override;
    // Leaves the simulated effects, stopped and cleared.
    void OnDisable() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void PlaySelf();
    void StopSelf(StopMode mode);
    void UpdateParticles(float dt);
    void AdvanceEmission(double dt);
    void EmitBetween(double from, double to, double duration);
    void Emit(int count);
    void SpawnOne();
    void ReserveStorage();

    std::vector<Particle> particles_;
    Rng rng_;
    double time_ = 0;          // seconds into the current cycle
    double delayLeft_ = 0;     // start delay still to wait
    double rateCarry_ = 0;     // fraction of a particle owed by the rate over time
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace eng
