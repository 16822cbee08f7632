#pragma once
// The settings (SettingView): sound and music switches, greyed while off, and the language chosen with
// two arrows. Every change is saved at once and applied at once: the sound manager and every
// translated text follow the player data.
#include "engine/object/Ref.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class SupportLangCfR;

class SettingView : public BaseView {
public:
    eng::Ref<QButton> btnSound;               // sound on / off
    eng::Ref<QButton> btnMusic;               // music on / off
    eng::Ref<QButton> btnNext;                // the previous language id (the names are swapped)
    eng::Ref<QButton> btnPre;                 // the next language id
    eng::Ref<QButton> btnBack;                // back home
    eng::Ref<eng::Text> txtLang;              // the language's own name
    eng::Ref<eng::ColorEffect> effectMusic;   // grey-out: 1 while music is off
    eng::Ref<eng::ColorEffect> effectSound;   // grey-out: 1 while sound is off
    const SupportLangCfR* currentCfR = nullptr;  // the language shown
    int langCount = 0;                        // languages offered
    int currentId = 1;                        // row id of the language shown

    void OnInit() override;                   // handlers, listeners, the stored language
    void Setup(const ViewParam* p) override;  // grey-outs from the current settings

    void Reflect(eng::Reflector& r) override;  // BaseView's and the references above

private:
    // Shows language currentId and makes it the setting.
    void Apply();
};

}  // namespace orbitwing
