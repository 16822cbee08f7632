#pragma once
// One pooled short-sound player of the sound manager: active while its clip plays, inactive otherwise.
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

private:
    eng::Routine DeactivateWhenDone();

    eng::Ref<eng::AudioSource> audioSource_;  // found on first use
    eng::RoutineHandle watch_;                // the routine waiting for the clip's end
};

}  // namespace orbitwing
