/*
 * Play and Stop act on master alone, while SetColor walks pars, so an effect has to be in pars to
 * take a new colour.
 */
#include "game/player/Player_SUpgrade.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Player_SUpgrade);

void Player_SUpgrade::Play() {
    if (master) master->Play();
}

void Player_SUpgrade::Stop() {
    if (master) master->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
}

bool Player_SUpgrade::IsPlaying() const { return master && master->isPlaying(); }

void Player_SUpgrade::SetColor(int id) {
    if (id < 1 || id > static_cast<int>(colors.size())) return;
    // Read before the loop: if master is also in pars, stopping it there would make IsPlaying
    // report false.
    const bool wasPlaying = IsPlaying();
    const eng::Color c = colors[static_cast<size_t>(id - 1)];
    for (const eng::Ref<eng::ParticleSystem>& p : pars) {
        if (!p) continue;
        p->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
        p->SetStartColorRgbKeepAlpha(c);
        if (wasPlaying) p->Play();
    }
}

void Player_SUpgrade::Reflect(eng::Reflector& r) {
    r("colors", colors);
    r("master", master);
    r("pars", pars);
}

}  // namespace orbitwing
