#pragma once
// Every sound by name. A clip is registered with its length and how to make its samples; the samples
// are made when the clip is first asked for (or all at once by LoadAll), and only when the backend plays
// sound at all: headless runs time their voices from the lengths and synthesise nothing.
// The Engine owns one, over its audio backend.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/PcmBuffer.h"

namespace eng {

class IAudioBackend;

class AudioClips {
public:
    using MakeSamples = std::function<synth::PcmBuffer()>;

    explicit AudioClips(IAudioBackend* backend);
    ~AudioClips();
    AudioClips(const AudioClips&) = delete;
    AudioClips& operator=(const AudioClips&) = delete;

    static AudioClips& Current();
    static bool HasCurrent();

    // Registers a clip lengthSeconds long whose samples `make` produces; a name already taken is logged
    // and keeps its first clip.
    void Add(std::string name, double lengthSeconds, MakeSamples make);
    // Registers a clip from samples already made; its length is theirs.
    void Add(std::string name, synth::PcmBuffer pcm);
    // The clip of a name, loaded into the backend if it was not yet; none, and a log line, for a name
    // that has no clip.
    const AudioClip* Find(std::string_view name);
    bool Contains(std::string_view name) const;
    // Loads every registered clip now, so that no first play waits for synthesis.
    void LoadAll();
    // Registered names, in name order.
    std::vector<std::string> Names() const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        AudioClip clip;
        MakeSamples make;
        bool loaded = false;
    };
    void Load(Entry& entry);

    IAudioBackend* backend_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
