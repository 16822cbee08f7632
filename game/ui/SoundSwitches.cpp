/*
 * Connects the switches through the player data: a press only writes the flipped setting, and the
 * listener on that setting's path redraws the grey-outs. A change of the setting made elsewhere
 * shows up the same way.
 */
#include "game/ui/SoundSwitches.h"

#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

void SoundSwitches::Refresh(eng::ColorEffect* effectSound, eng::ColorEffect* effectMusic) {
    DataAPIController& api = DataAPIController::ins();
    if (effectMusic) effectMusic->greyFactor = api.IsMusicOn() ? 0 : 1;
    if (effectSound) effectSound->greyFactor = api.IsSoundOn() ? 0 : 1;
}

void SoundSwitches::Bind(eng::Behaviour& owner, eng::Ref<QButton> sound, eng::Ref<QButton> music,
                         eng::Ref<eng::ColorEffect> effectSound, eng::Ref<eng::ColorEffect> effectMusic) {
    if (QButton* b = sound.get())
        b->onClick.Subscribe(owner, [] {
            SFXManager::ins().PlayUIYes();
            DataAPIController& api = DataAPIController::ins();
            api.UpdateSound(!api.IsSoundOn());
        });
    if (QButton* b = music.get())
        b->onClick.Subscribe(owner, [] {
            SFXManager::ins().PlayUIYes();
            DataAPIController& api = DataAPIController::ins();
            api.UpdateMusic(!api.IsMusicOn());
        });
    // A change of either setting refreshes both effects. The Refs are captured by value because
    // the parameters end with this call; they are resolved at each change, and Refresh skips a
    // null one.
    for (const char* path : {"setting/isMusicOn", "setting/isSoundOn"})
        DataTrigger::RegisterValueChange(path, owner, [effectSound, effectMusic](const DataValue&) {
            Refresh(effectSound.get(), effectMusic.get());
        });
}

}  // namespace orbitwing
