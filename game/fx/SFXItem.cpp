#include "game/fx/SFXItem.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(SFXItem);

eng::AudioSource& SFXItem::audioSource() {
    if (!audioSource_) {
        eng::AudioSource* found = node().GetComponent<eng::AudioSource>();
        audioSource_ = found ? found : &node().AddComponent<eng::AudioSource>();
    }
    return *audioSource_;
}

void SFXItem::SetVolume(float volume) { audioSource().SetVolume(volume); }

void SFXItem::Play(const eng::AudioClip* clip) {
    node().SetActive(true);
    eng::AudioSource& source = audioSource();
    source.clip = clip;
    source.SetLoop(false);
    source.Play();
    StopRoutine(watch_);
    watch_ = StartRoutine(DeactivateWhenDone());
}

eng::Routine SFXItem::DeactivateWhenDone() {
    while (audioSource().isPlaying()) co_await eng::wait::NextFrame{};
    node().SetActive(false);
}

}  // namespace orbitwing
