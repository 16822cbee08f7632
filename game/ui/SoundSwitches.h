#pragma once
// The sound and music switches the settings and the pause menu share: each press plays the confirm
// sound and flips its setting, and each switch is greyed while its setting is off, following every
// change of the setting while the owner lives.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ColorEffect.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class SoundSwitches {
public:
    // Subscribes the buttons (either may be missing) and the grey-outs, all owned by `owner`.
    static void Bind(eng::Behaviour& owner, eng::Ref<QButton> sound, eng::Ref<QButton> music, eng::Ref<eng::ColorEffect> effectSound,
                     eng::Ref<eng::ColorEffect> effectMusic);
    // Sets the grey-outs from the current settings: 0 while on, 1 while off.
    static void Refresh(eng::ColorEffect* effectSound, eng::ColorEffect* effectMusic);
};

}  // namespace orbitwing
