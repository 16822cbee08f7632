#pragma once
// A sound player on a node: one clip, a volume and a loop flag, one voice at a time. Playback runs on
// the audio device's clock, so it carries on at time scale 0 (death cries during a freeze, the pause
// dialog's sounds). The voice stops when the node is deactivated or destroyed.
#include "engine/audio/AudioIds.h"
#include "engine/object/Behaviour.h"

namespace eng {

struct AudioClip;

class AudioSource : public Behaviour {
public:
    // The clip Play plays; none plays nothing. Saved by name, looked up in the clip catalogue on load.
    const AudioClip* clip = nullptr;
    // Plays whenever the node becomes active.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // 0..1; applies to the voice now playing too.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Applies to the voice now playing too: turned off, it ends at the end of its current pass.
    void SetLoop(bool loop);

    // Plays the clip from its start, cutting off what this source was playing; nothing when there is
    // no clip or the node is inactive.
    void Play();
    // Stops the voice now.
    void Stop();
    // True while the last Play's voice sounds (a one-shot stops at the end of its clip).
    bool isPlaying() const;
    // The voice of the last Play in the audio backend (None before any), for checks on the backend.
    VoiceId voice() const { return voice_; }

    // Saved fields: the clip by name, volume, loop, playOnAwake.
    void Reflect(Reflector& r) override;
    // Plays when playOnAwake.
    void OnEnable() override;
    // The voice stops with its object.
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1;
    bool loop_ = false;
    VoiceId voice_ = VoiceId::None;
};

}  // namespace eng
