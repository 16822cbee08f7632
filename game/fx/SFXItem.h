#pragma once
// One pooled short-sound player of the sound manager: active while its clip plays, inactive otherwise.
// It watches its source every frame rather than through a routine, so a sound allocates nothing.
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace eng {
struct AudioClip;
}

namespace orbitwing {

class SFXItem : public eng::Behaviour {
public:
    // Activates the player, plays `clip` from its start (cutting off what it played) and deactivates the
    // player once the clip has ended; a missing clip plays nothing.
    void Play(const eng::AudioClip* clip);
    // Volume of what it plays, 0..1.
    void SetVolume(float volume);
    // The source it plays through (the first on its object, added when there is none).
    eng::AudioSource& audioSource();

    void OnUpdate() override;  // deactivates the player once its clip has ended

private:
    eng::Ref<eng::AudioSource> audioSource_;  // found on first use
    bool watching_ = false;                   // a clip was started and has not been seen to end
};

}  // namespace orbitwing
