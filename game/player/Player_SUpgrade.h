#pragma once
// The maximum-power buff's aura round the player's ship, tinted in the colour of the ship flown.
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

class Player_SUpgrade : public eng::Behaviour {
public:
    std::vector<eng::Color> colors;                // one per ship id, id 1 first
    eng::Ref<eng::ParticleSystem> master;          // started and stopped
    std::vector<eng::Ref<eng::ParticleSystem>> pars;  // recoloured

    void Play();
    void Stop();             // stopped and cleared
    bool IsPlaying() const;
    // Recolours to ship `id`'s colour, each effect keeping its own start alpha, and plays them again if
    // the aura was playing; an id without a colour changes nothing.
    void SetColor(int id);

    void Reflect(eng::Reflector& r) override;  // colors, master, pars
};

}  // namespace orbitwing
