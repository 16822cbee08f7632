/*
 * Lets one node show the look of any particle effect: Setup copies a source effect into the item's
 * own system, Play starts it, and OnUpdate switches the node off once that system no longer plays.
 * played_ links the last two, so an item not started through Play is left active.
 */
#include "game/fx/VFXItem.h"

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/fx/PSUltis.h"

namespace orbitwing {

ENG_COMPONENT(VFXItem);

eng::ParticleSystem* VFXItem::Par() {
    if (!par) par = node().GetComponentInChildren<eng::ParticleSystem>(true);
    return par.get();
}

void VFXItem::OnCreate() {
    eng::ParticleSystem* p = Par();
    if (!p) return;
    eng::ParticleSettings& s = p->settings;
    s.emission.bursts.reserve(kReservedKeys);
    s.colorOverLifetime.color.keys.reserve(kReservedKeys);
    s.sizeOverLifetime.size.keys.reserve(kReservedKeys);
    s.renderer.sprite.reserve(32);
    // Playing once with a large limit sizes the particle storage; the item then stops and forgets it.
    const int limit = s.main.maxParticles;
    const bool wasPlaying = p->isPlaying();
    s.main.maxParticles = kReservedParticles;
    p->Play();
    p->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
    s.main.maxParticles = limit;
    if (wasPlaying) p->Play();  // an item that plays its own look on activation keeps doing so
    played_ = false;
}

void VFXItem::Setup(const eng::ParticleSystem& source) {
    eng::ParticleSystem* p = Par();
    if (!p) return;
    // Cleared before the copy, so particles of the previous look do not live on under the new
    // settings.
    p->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
    PSUltis::CopyFrom(*p, source);
}

void VFXItem::Play() {
    eng::ParticleSystem* p = Par();
    if (!p) return;
    p->Play();
    played_ = p->isPlaying();
}

void VFXItem::OnUpdate() {
    if (!played_) return;
    eng::ParticleSystem* p = Par();
    // A system that has gone counts as finished, so the item is still given back.
    if (!p || !p->isPlaying()) {
        played_ = false;
        node().SetActive(false);
    }
}

void VFXItem::OnDisable() { played_ = false; }

}  // namespace orbitwing
