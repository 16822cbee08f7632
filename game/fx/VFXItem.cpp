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

void VFXItem::Setup(const eng::ParticleSystem& source) {
    eng::ParticleSystem* p = Par();
    if (!p) return;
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
    if (!p || !p->isPlaying()) {
        played_ = false;
        node().SetActive(false);
    }
}

void VFXItem::OnDisable() { played_ = false; }

}  // namespace orbitwing
