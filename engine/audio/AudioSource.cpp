/*
 * Plays one clip through the current engine's audio backend and remembers only the handle of the
 * last voice started. Play replaces that voice, the setters change both the stored value and the
 * voice, and disabling or destroying the component stops it. Without an engine or backend the
 * settings are still stored but nothing sounds.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/base/Math.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(AudioSource);

namespace {
// Looked up on every call and may be null, so a source can outlive the engine or exist without
// one.
IAudioBackend* Backend() { return Engine::HasCurrent() ? Engine::Current().platform().audio.get() : nullptr; }
}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    // The voice may have ended by itself; the backend ignores a stale handle, so there is no need
    // to ask first.
    if (IAudioBackend* audio = Backend(); audio && voice_ != VoiceId::None) audio->SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (IAudioBackend* audio = Backend(); audio && voice_ != VoiceId::None) audio->SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    IAudioBackend* audio = Backend();
    if (!audio || !alive() || !enabled() || !node().activeInHierarchy()) return;
    // Comes before the clip check, so Play without a usable clip still silences the old voice. An
    // inactive source has already returned above.
    Stop();
    if (!clip || clip->id == ClipId::None) return;
    // This is None when no voice is free, and the source then reads as not playing.
    voice_ = audio->Play(clip->id, volume_, loop_);
}

void AudioSource::Stop() {
    if (voice_ == VoiceId::None) return;
    if (IAudioBackend* audio = Backend()) audio->Stop(voice_);
    voice_ = VoiceId::None;
}

bool AudioSource::isPlaying() const {
    IAudioBackend* audio = Backend();
    return audio && voice_ != VoiceId::None && audio->IsPlaying(voice_);
}

void AudioSource::Reflect(Reflector& r) {
    std::string name = clip ? clip->name : std::string();
    r("clip", name);
    // The clip travels as its name. On reading, an empty name clears it and an unknown one makes
    // it null through Find; without a catalogue the pointer stays as it was.
    if (r.IsReading()) {
        if (name.empty()) clip = nullptr;
        else if (AudioClips::HasCurrent()) clip = AudioClips::Current().Find(name);
    }
    r("volume", volume_);
    r("loop", loop_);
    r("playOnAwake", playOnAwake);
    // Reading writes the field directly, past SetVolume, so the range 0..1 is restored here.
    if (r.IsReading()) volume_ = Clamp01(volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
