#pragma once
// The pause menu (PAUSE): continue, back to the menu (the abandoned level reported), and the sound and
// music switches, greyed while off. It owns the time scale while open: 0 from Setup until its exit has
// finished (the exit fade runs on real time), then 1.
#include "engine/object/Ref.h"
#include "engine/ui/ColorEffect.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class PauseDialog : public BaseDialog {
public:
    eng::Ref<QButton> btnSound;
    eng::Ref<QButton> btnMusic;
    eng::Ref<QButton> btnContinue;
    eng::Ref<QButton> btnMenu;
    eng::Ref<eng::ColorEffect> effectMusic;  // grey-out: 1 while music is off
    eng::Ref<eng::ColorEffect> effectSound;  // grey-out: 1 while sound is off

    void OnInit() override;                     // the buttons and the setting listeners
    void Setup(const DialogParam* p) override;  // buttons live, time stopped, grey-outs
    void OnShowDialog() override;               // open sound; time stays stopped
    void OnHideDialog() override;               // time runs again

    // Continue, as its button does (Escape in battle presses it too); false when it is not live.
    bool Continue();

    void Reflect(eng::Reflector& r) override;  // BaseDialog's and the references above

private:
    void RefreshEffects();
    void BackToMenu();
};

}  // namespace orbitwing
