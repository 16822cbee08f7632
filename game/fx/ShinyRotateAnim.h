#pragma once
// A shine that turns as it sweeps a button: while enabled, the shine's band starts at -180 degrees and
// turns 5 degrees every physics step, back to -180 when it reaches 180. Enable() and Disable() switch the
// shine and the turning together.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ShineEffect.h"

namespace orbitwing {

class ShinyRotateAnim : public eng::Behaviour {
public:
    eng::Ref<eng::ShineEffect> shiny;  // the shine it turns; the one on its own node when none is set

    // Switches the shine and its turning on.
    void Enable();
    // Switches the shine and its turning off.
    void Disable();

    void Reflect(eng::Reflector& r) override;  // shiny
    void OnCreate() override;                  // takes the shine of its node when none is set
    void OnEnable() override;                  // the band starts at -180 degrees
    void OnFixedUpdate() override;             // +5 degrees a physics step, wrapping at 180
};

}  // namespace orbitwing
