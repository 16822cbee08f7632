/*
 * Plays one clip on the node's audio source and keeps the node active for as long as it sounds:
 * Play starts it, and the per-frame OnUpdate switches the node off again.
 */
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
    watching_ = true;
    if (!source.isPlaying()) OnUpdate();  // nothing to play: given back at once
}

void SFXItem::OnUpdate() {
    // The flag keeps a node that other code activated from being switched off before anything was
    // played.
    if (!watching_ || audioSource().isPlaying()) return;
    watching_ = false;
    node().SetActive(false);
}

}  // namespace orbitwing
