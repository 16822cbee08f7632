/*
 * Simulates playback with a fixed array of voices and a list of clip lengths. Play fills the first
 * free slot and returns a handle made of slot and serial; the other calls go through Find, which
 * rejects handles whose voice has ended. Advance, called once per frame, is what makes voices run
 * out.
 */
#include "engine/audio/SimAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace eng {
namespace {

// A voice handle: the serial above the slot index, so a reused slot never answers to an old handle.
VoiceId MakeVoiceId(uint64_t serial, int slot) { return static_cast<VoiceId>((serial << 8) | static_cast<uint64_t>(slot)); }
// The low 8 bits hold the slot, enough for 64 voices. Serial 5 in slot 3 gives 5 * 256 + 3 = 1283;
// 1283 & 255 is 3 and 1283 >> 8 is 5.
int SlotOf(VoiceId v) { return static_cast<int>(static_cast<uint64_t>(v) & 0xff); }
uint64_t SerialOf(VoiceId v) { return static_cast<uint64_t>(v) >> 8; }

}  // namespace

ClipId SimAudioBackend::Load(const synth::PcmBuffer& /*pcm*/, double lengthSeconds) {
    lengths_.push_back(std::max(0.0, lengthSeconds));
    // The size after the push is the index plus one, so the first clip is 1 and 0 stays None.
    return static_cast<ClipId>(lengths_.size());
}

ClipId SimAudioBackend::LoadEncoded(std::span<const uint8_t> /*fileBytes*/, double lengthSeconds) {
    return Load(synth::PcmBuffer{}, lengthSeconds);
}

double SimAudioBackend::LengthOf(ClipId clip) const {
    auto i = static_cast<size_t>(clip);
    // Minus one marks an unknown clip, since zero is a valid length.
    return i >= 1 && i <= lengths_.size() ? lengths_[i - 1] : -1;
}

VoiceId SimAudioBackend::Play(ClipId clip, float volume, bool loop) {
    double length = LengthOf(clip);
    if (length < 0) return VoiceId::None;
    for (int slot = 0; slot < kVoices; ++slot) {
        Voice& v = voices_[static_cast<size_t>(slot)];
        if (v.playing) continue;
        // The serial is incremented first, so it starts at 1 and even slot 0 never yields the
        // handle 0, which is None.
        v = Voice{++nextSerial_, clip, length, Clamp01(volume), loop, true, true};
        return MakeVoiceId(v.serial, slot);
    }
    // Logged once in the backend's life, or a crowded scene would repeat it for every dropped
    // sound.
    if (!reportedFull_) {
        reportedFull_ = true;
        Log::Warning("Every sound voice is busy; a sound was dropped");
    }
    return VoiceId::None;
}

SimAudioBackend::Voice* SimAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const SimAudioBackend*>(this)->Find(voice));
}

const SimAudioBackend::Voice* SimAudioBackend::Find(VoiceId voice) const {
    if (voice == VoiceId::None) return nullptr;
    int slot = SlotOf(voice);
    // The low byte can hold up to 255, so a foreign handle could otherwise index past the array.
    if (slot >= kVoices) return nullptr;
    const Voice& v = voices_[static_cast<size_t>(slot)];
    // Both tests are needed: a stopped voice keeps its serial until the slot is reused, and a
    // reused slot is playing under a new one.
    return v.playing && v.serial == SerialOf(voice) ? &v : nullptr;
}

void SimAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = Clamp01(volume);
}

void SimAudioBackend::SetLoop(VoiceId voice, bool loop) {
    // Only the flag changes; Advance reads it when the current pass runs out, so the pass is
    // finished first.
    if (Voice* v = Find(voice)) v->loop = loop;
}

void SimAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}

bool SimAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void SimAudioBackend::Advance(double realSeconds) {
    // A frame without time returns before the fresh flags are cleared, so a new voice still skips
    // its first frame that has time.
    if (realSeconds <= 0) return;
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        if (v.fresh) {
            v.fresh = false;
            continue;
        }
        v.remaining -= realSeconds;
        if (v.remaining > 0) continue;
        double length = LengthOf(v.clip);
        if (v.loop && length > 0) {
            // Carries the overshoot into the next pass, even across several. With length 2, 0.5
            // left and a 3 second step, remaining is -2.5; fmod gives -0.5 and adding 2 leaves
            // 1.5. Landing exactly on the end gives 0, which becomes a full pass.
            v.remaining = std::fmod(v.remaining, length);
            if (v.remaining <= 0) v.remaining += length;
        } else if (!v.loop) {
            v.playing = false;
        }
        // A looping clip of no length never ends, like a looping silent sound.
    }
}

int SimAudioBackend::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.playing ? 1 : 0;
    return n;
}

float SimAudioBackend::volumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    // An ended voice reads as 0, the same as a silent one; IsPlaying tells them apart.
    return v ? v->volume : 0;
}

bool SimAudioBackend::loopOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->loop;
}

double SimAudioBackend::remainingOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->remaining : 0;
}

}  // namespace eng
