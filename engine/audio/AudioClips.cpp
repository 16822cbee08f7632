/*
 * Keeps a table from name to clip and the recipe for its samples. Add only records an entry; the
 * first Find, or LoadAll, passes it to Load, which runs the recipe if the backend wants samples
 * and stores the backend's id in the clip. The constructor publishes the catalogue as the current
 * one, and the destructor withdraws it.
 */
#include "engine/audio/AudioClips.h"

#include <cassert>
#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
AudioClips* gCurrent = nullptr;
}

AudioClips::AudioClips(IAudioBackend* backend) : backend_(backend) {
    assert(!gCurrent && "one clip catalogue at a time");
    gCurrent = this;
}

AudioClips::~AudioClips() {
    if (gCurrent == this) gCurrent = nullptr;
}

AudioClips& AudioClips::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}
bool AudioClips::HasCurrent() { return gCurrent != nullptr; }

void AudioClips::Add(std::string name, double lengthSeconds, MakeSamples make) {
    if (entries_.count(name) != 0) {
        Log::Warning("Audio clip \"" + name + "\" is registered twice; the first one is kept");
        return;
    }
    Entry entry;
    entry.clip.name = name;
    // A negative length counts as zero, so the backend never receives one from here.
    entry.clip.lengthSeconds = lengthSeconds < 0 ? 0 : lengthSeconds;
    entry.make = std::move(make);
    entries_.emplace(std::move(name), std::move(entry));
}

void AudioClips::Add(std::string name, synth::PcmBuffer pcm) {
    // The length must be read before the next line moves the buffer away.
    double length = pcm.LengthSeconds();
    // The recipe shares the samples, so copying the function does not copy them; they are copied
    // when it runs.
    auto shared = std::make_shared<synth::PcmBuffer>(std::move(pcm));
    Add(std::move(name), length, [shared] { return *shared; });
}

const AudioClip* AudioClips::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Warning("Audio clip not found: " + std::string(name));
        return nullptr;
    }
    if (!it->second.loaded) Load(it->second);
    // The pointer stays valid while the catalogue lives: map entries do not move when others are
    // added, and none is ever erased.
    return &it->second.clip;
}

bool AudioClips::Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

void AudioClips::LoadAll() {
    for (auto& [name, entry] : entries_)
        if (!entry.loaded) Load(entry);
}

std::vector<std::string> AudioClips::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

void AudioClips::Load(Entry& entry) {
    // Set before the attempt, so a clip that fails is tried and logged once; later Finds still
    // return it, with id None.
    entry.loaded = true;
    if (!backend_) return;
    if (backend_->WantsSamples() && entry.make) {
        entry.clip.id = backend_->Load(entry.make(), entry.clip.lengthSeconds);
    } else {
        // The backend that only times voices still needs the length, so it gets an empty buffer
        // with it.
        entry.clip.id = backend_->Load(synth::PcmBuffer{}, entry.clip.lengthSeconds);
    }
    entry.make = nullptr;  // the backend holds the sound now; the recipe's captures can go
    if (entry.clip.id == ClipId::None) Log::Warning("Audio clip \"" + entry.clip.name + "\" could not be loaded; it plays nothing");
}

}  // namespace eng
