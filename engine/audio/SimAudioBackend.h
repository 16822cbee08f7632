#pragma once
// Sound without a device: each voice counts down its clip's length in real frame time, so "is it still
// playing?" answers as on a phone, and a one-shot reports stopped once its length has passed. Used by
// the headless backend, and by the desktop build when no sound device opens.
//
// A voice started during a frame begins counting at the next frame's Advance. There are as many voices
// as the SDL mixer has channels, so running out of them behaves the same.
#include <array>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace eng {

class SimAudioBackend final : public IAudioBackend {
public:
    static constexpr int kVoices = 64;

    // IAudioBackend: clips are lengths only; voices count down in Advance.
    bool WantsSamples() const override { return false; }
    ClipId Load(const synth::PcmBuffer& pcm, double lengthSeconds) override;
    ClipId LoadEncoded(std::span<const uint8_t> fileBytes, double lengthSeconds) override;
    VoiceId Play(ClipId clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double realSeconds) override;

    // What tests look at: voices now playing, and a playing voice's volume, loop flag and time left.
    int playingCount() const;
    float volumeOf(VoiceId voice) const;
    bool loopOf(VoiceId voice) const;
    double remainingOf(VoiceId voice) const;
    int clipCount() const { return static_cast<int>(lengths_.size()); }

private:
    struct Voice {
        uint64_t serial = 0;
        ClipId clip = ClipId::None;
        double remaining = 0;   // seconds of the current pass
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool fresh = false;     // started this frame: the next Advance does not count
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    double LengthOf(ClipId clip) const;

    std::vector<double> lengths_;   // by clip id - 1
    std::array<Voice, kVoices> voices_{};
    uint64_t nextSerial_ = 0;
    bool reportedFull_ = false;
};

}  // namespace eng
