#pragma once
// Sound through SDL2_mixer: the device opened at 44.1 kHz stereo, 64 mixer channels, one voice per
// channel. Clips are loaded from WAV images in memory (the mixer converts them to the device's format).
// Voices play on the mixer's clock. Create fails, with the reason, when no device opens; the platform
// then falls back to silent simulated voices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlContext;

class SdlAudioBackend final : public IAudioBackend {
public:
    static constexpr int kChannels = 64;

    // An open mixer, or null with the reason in error.
    static std::unique_ptr<SdlAudioBackend> Create(std::shared_ptr<SdlContext> context, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // IAudioBackend through the mixer: clips become chunks, voices channels.
    bool WantsSamples() const override { return true; }
    ClipId Load(const synth::PcmBuffer& pcm, double lengthSeconds) override;
    ClipId LoadEncoded(std::span<const uint8_t> fileBytes, double lengthSeconds) override;
    VoiceId Play(ClipId clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    // Restarts voices that were switched to looping after their last pass began (see SetLoop).
    void Advance(double realSeconds) override;

private:
    explicit SdlAudioBackend(std::shared_ptr<SdlContext> context);
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double lengthSeconds = 0;
    };
    struct Channel {
        uint64_t serial = 0;     // of the voice it plays; 0 when it was never used
        uint32_t clip = 0;       // clip id
        bool loop = false;
        bool relaunch = false;   // switched to looping during a one-shot pass: start again when it ends
        uint32_t startTicks = 0; // SDL ticks at the start of the voice, to find where a loop's pass ends
    };
    int ChannelOf(VoiceId voice) const;  // -1 for a stale or unknown voice
    const Clip* ClipOf(uint32_t id) const;

    std::shared_ptr<SdlContext> context_;
    std::vector<Clip> clips_;
    std::vector<Channel> channels_;
    uint64_t nextSerial_ = 0;
    bool reportedFull_ = false;
};

}  // namespace eng
