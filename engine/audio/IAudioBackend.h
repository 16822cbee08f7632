#pragma once
// What the engine needs of a sound device: clips in, voices out. Voices run on the device's own clock,
// so the game's time scale never touches them. The SDL backend plays through the mixer; the simulated
// one only times voices from their clips' lengths (headless runs, and machines without sound).
#include <cstdint>
#include <span>

#include "engine/audio/AudioIds.h"
#include "engine/audio/synth/PcmBuffer.h"

namespace eng {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // False for backends that only time voices: clips then need no samples, and none are synthesised.
    virtual bool WantsSamples() const = 0;
    // A clip from mono 16-bit samples (may be empty when WantsSamples() is false), lengthSeconds long;
    // None when it cannot be made.
    virtual ClipId Load(const synth::PcmBuffer& pcm, double lengthSeconds) = 0;
    // A clip from a WAV file image in memory, lengthSeconds long; None when it cannot be made.
    virtual ClipId LoadEncoded(std::span<const uint8_t> fileBytes, double lengthSeconds) = 0;

    // Starts a clip on a free voice, volume 0..1; None (nothing plays) for no clip or no free voice.
    virtual VoiceId Play(ClipId clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A looping voice set not to loop ends at the end of its current pass.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True from Play until the voice is stopped or a non-looping voice reaches the end of its clip.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Real seconds since the last call; the engine calls it once per frame.
    virtual void Advance(double /*realSeconds*/) {}
};

}  // namespace eng
