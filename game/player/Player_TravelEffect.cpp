/*
 * Runs a ship's engine trail and engine sound independently of each other. The sound goes in two
 * stages: StartSound plays the clip once, then the WaitForStart routine waits for that pass to end
 * and plays the same clip looping.
 */
#include "game/player/Player_TravelEffect.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

ENG_COMPONENT(Player_TravelEffect);

void Player_TravelEffect::Reflect(eng::Reflector& r) {
    r("effect", effect);
    r("audioSource", audioSource);
    std::string name = loop ? loop->name : std::string();
    r("loop", name);
    if (r.IsReading()) {
        // An empty name clears the clip; a name read while no clip library is current leaves loop
        // as it was.
        if (name.empty()) loop = nullptr;
        else if (eng::AudioClips::HasCurrent()) loop = eng::AudioClips::Current().Find(name);
    }
}

void Player_TravelEffect::StartSound() {
    eng::AudioSource* source = audioSource.get();
    if (!source) return;
    source->Stop();
    // WaitForStart leaves the source looping, and a looping pass would not end by itself.
    source->SetLoop(false);
    source->clip = loop;
    SFXManager::ins().PlaySFXAudioSource(source);
}

void Player_TravelEffect::StartEffect() {
    if (effect) effect->Play();
}

void Player_TravelEffect::StopEffect() {
    if (effect) effect->Stop(true, eng::ParticleSystem::StopMode::Emitting);
}

void Player_TravelEffect::StopEffectInstant() {
    if (effect) effect->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
}

void Player_TravelEffect::EndSound() {
    if (audioSource) audioSource->Stop();
}

eng::Routine Player_TravelEffect::WaitForStart() {
    while (audioSource && audioSource->isPlaying()) co_await eng::wait::EndOfFrame{};
    // Fetched after the wait, since the source may have gone in the meantime.
    eng::AudioSource* source = audioSource.get();
    if (!source) co_return;
    source->clip = loop;
    source->SetLoop(true);
    SFXManager::ins().PlaySFXAudioSource(source);
}

}  // namespace orbitwing
