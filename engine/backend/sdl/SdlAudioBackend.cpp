/*
 * Plays clips on SDL_mixer channels and hands out voice ids that go stale once their channel is
 * reused. Loading turns WAV bytes into a chunk kept until destruction, and Play puts it on the
 * first free channel. The calls that take a voice go through ChannelOf, so an old id cannot touch
 * a newer sound. The mixer cannot change the loop count of a playing channel, so SetLoop either
 * sets an expiry time or marks the channel for a restart, which Advance carries out; Advance must
 * be called regularly for that.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/WavWriter.h"
#include "engine/backend/sdl/SdlContext.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace eng {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency

// The low 8 bits hold the channel and the rest the serial: serial 3 on channel 5 gives 3 * 256 + 5
// = 773. The channel count must stay at or below 256 for this to work.
VoiceId MakeVoiceId(uint64_t serial, int channel) {
    return static_cast<VoiceId>((serial << 8) | static_cast<uint64_t>(channel));
}
// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::shared_ptr<SdlContext> context, std::string& error) {
    if (!context || !context->StartSubsystem(SDL_INIT_AUDIO, error)) return nullptr;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames) != 0) {
        error = Mix_GetError();
        // Balances the StartSubsystem call above, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of channels_, as one index is used for both the mixer's channels and our
    // records.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(context)));
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<SdlContext> context)
    : context_(std::move(context)), channels_(kChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlAudioBackend::Load(const synth::PcmBuffer& pcm, double lengthSeconds) {
    std::vector<uint8_t> wav = synth::WavWriter::Encode(pcm);
    return LoadEncoded(wav, lengthSeconds);
}

ClipId SdlAudioBackend::LoadEncoded(std::span<const uint8_t> fileBytes, double lengthSeconds) {
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // The 1 makes the mixer close rw, on failure as well. The chunk owns its converted samples, so
    // the caller's bytes may go away after this call.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning(std::string("The sound mixer could not read a clip: ") + Mix_GetError());
        return ClipId::None;
    }
    // A length of 0 means the end of a pass cannot be worked out; SetLoop then halts the voice at
    // once when looping is turned off.
    clips_.push_back({chunk, lengthSeconds < 0 ? 0 : lengthSeconds});
    // Ids are the position plus one: the first clip gets 1, and ClipOf subtracts one again. Clips
    // are never removed before destruction, so ids stay valid.
    return static_cast<ClipId>(clips_.size());
}

const SdlAudioBackend::Clip* SdlAudioBackend::ClipOf(uint32_t id) const {
    return id >= 1 && id <= clips_.size() ? &clips_[id - 1] : nullptr;
}

VoiceId SdlAudioBackend::Play(ClipId clip, float volume, bool loop) {
    const Clip* c = ClipOf(static_cast<uint32_t>(clip));
    if (!c) return VoiceId::None;
    for (int ch = 0; ch < kChannels; ++ch) {
        // A channel waiting for its relaunch is silent but still belongs to its voice, so it is
        // not free.
        if (Mix_Playing(ch) || channels_[static_cast<size_t>(ch)].relaunch) continue;
        // The volume is set before the start, so no sound leaks out at the channel's old level.
        Mix_Volume(ch, MixVolume(volume));
        if (Mix_PlayChannel(ch, c->chunk, loop ? -1 : 0) < 0) {
            Log::Warning(std::string("The sound mixer could not play a clip: ") + Mix_GetError());
            return VoiceId::None;
        }
        channels_[static_cast<size_t>(ch)] = {++nextSerial_, static_cast<uint32_t>(clip), loop, false, SDL_GetTicks()};
        return MakeVoiceId(nextSerial_, ch);
    }
    // Warns once in the backend's lifetime, not for each dropped sound.
    if (!reportedFull_) {
        reportedFull_ = true;
        Log::Warning("Every sound voice is busy; a sound was dropped");
    }
    return VoiceId::None;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == VoiceId::None) return -1;
    auto raw = static_cast<uint64_t>(voice);
    int ch = static_cast<int>(raw & 0xff);
    // Play gives the channel a new serial each time, so the id of an earlier voice no longer
    // matches here.
    if (ch >= kChannels || channels_[static_cast<size_t>(ch)].serial != (raw >> 8)) return -1;
    return ch;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0 && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
    int ch = ChannelOf(voice);
    if (ch < 0 || !Mix_Playing(ch)) return;
    Channel& c = channels_[static_cast<size_t>(ch)];
    if (c.loop == loop) {
        c.relaunch = false;
        if (loop) Mix_ExpireChannel(ch, 0);  // a pending end of pass is called off
        return;
    }
    const Clip* clip = ClipOf(c.clip);
    if (!loop) {
        // The mixer cannot change a playing loop count, so the channel is told to end where the
        // current pass does.
        double length = clip ? clip->lengthSeconds : 0;
        if (length > 0) {
            // The unsigned subtraction stays right when SDL's 32-bit tick counter wraps around.
            double elapsed = (SDL_GetTicks() - c.startTicks) / 1000.0;
            // For a 2 s clip started 5 s ago, 1 s of the current pass has been played, so 1 s is
            // left and the channel expires in 1000 ms.
            double left = length - std::fmod(elapsed, length);
            // At least 1 ms, because the mixer takes 0 as "no expiry" and the loop would go on.
            Mix_ExpireChannel(ch, std::max(1, static_cast<int>(std::lround(left * 1000))));
        } else {
            Mix_HaltChannel(ch);
        }
        c.loop = false;
        c.relaunch = false;
    } else {
        // A one-shot made to loop plays on and starts again when this pass ends (Advance).
        c.relaunch = true;
    }
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    // Without this, Advance would start the halted voice again.
    channels_[static_cast<size_t>(ch)].relaunch = false;
    Mix_HaltChannel(ch);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    // A voice between the end of its one-shot pass and its restart in Advance still counts as
    // playing.
    return Mix_Playing(ch) != 0 || channels_[static_cast<size_t>(ch)].relaunch;
}

void SdlAudioBackend::Advance(double /*realSeconds*/) {
    for (int ch = 0; ch < kChannels; ++ch) {
        Channel& c = channels_[static_cast<size_t>(ch)];
        if (!c.relaunch || Mix_Playing(ch)) continue;
        // Cleared before the attempt, so a failed restart ends the voice and is not tried again on
        // later calls.
        c.relaunch = false;
        const Clip* clip = ClipOf(c.clip);
        if (!clip || Mix_PlayChannel(ch, clip->chunk, -1) < 0) continue;
        c.loop = true;
        // The serial is left alone, so the caller's voice id stays good, while pass lengths are
        // now counted from this restart.
        c.startTicks = SDL_GetTicks();
    }
}

}  // namespace eng
