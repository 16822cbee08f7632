#pragma once
// The engine trail and engine sound of the ship flying in from below the screen.
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {
struct AudioClip;
}  // namespace eng

namespace orbitwing {

class Player_TravelEffect : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> effect;      // the trail
    eng::Ref<eng::AudioSource> audioSource;    // the engine sound
    const eng::AudioClip* loop = nullptr;      // its clip, saved by name

    // The clip once, through the sound manager (so the sound setting is honoured).
    void StartSound();
    void StartEffect();        // the trail plays
    void StopEffect();         // no new trail; what is out fades
    void StopEffectInstant();  // the trail stops and clears at once
    void EndSound();           // the engine sound stops
    // Waits until the one-shot engine sound has ended, then plays it again looping.
    eng::Routine WaitForStart();

    void Reflect(eng::Reflector& r) override;  // effect, audioSource, loop
};

}  // namespace orbitwing
