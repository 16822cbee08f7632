/*
 * Wires the settings buttons and steps through the offered languages. The arrows only move
 * currentId; Apply turns it into a config row, the name shown and the stored setting. A language
 * has two numbers here: the row id, which the arrows walk from 1 to langCount, and the code id,
 * which the player data holds.
 */
#include "game/ui/screens/SettingView.h"

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/ui/SoundSwitches.h"
#include "game/ui/UiText.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(SettingView);

void SettingView::Reflect(eng::Reflector& r) {
    BaseView::Reflect(r);
    r("btnSound", btnSound);
    r("btnMusic", btnMusic);
    r("btnNext", btnNext);
    r("btnPre", btnPre);
    r("btnBack", btnBack);
    r("txtLang", txtLang);
    r("effectMusic", effectMusic);
    r("effectSound", effectSound);
}

void SettingView::OnInit() {
    // An unset button reference is passed over and simply gets no handler.
    auto on = [this](eng::Ref<QButton>& b, std::function<void()> fn) {
        if (QButton* q = b.get()) q->onClick.Subscribe(*this, std::move(fn));
    };
    SoundSwitches::Bind(*this, btnSound, btnMusic, effectSound, effectMusic);
    on(btnPre, [this] {
        SFXManager::ins().PlayUIYes();
        // Wraps past the last row: with 5 languages, 4 gives 5 and 5 gives 1. Both arrows need row
        // ids that run from 1 without gaps, because Apply changes nothing for an id that has no
        // row.
        currentId = currentId + 1 > langCount ? 1 : currentId + 1;
        Apply();
    });
    on(btnNext, [this] {
        SFXManager::ins().PlayUIYes();
        // Wraps the other way: with 5 languages, 2 gives 1 and 1 gives 5.
        currentId = currentId - 1 < 1 ? langCount : currentId - 1;
        Apply();
    });
    on(btnBack, [] {
        SFXManager::ins().PlayUIClose();
        ViewManager::ins().SwitchView(ViewIndex::HomeView);
    });

    const SupportLangCf& cf = ConfigManager::ins().supportLang;
    langCount = static_cast<int>(cf.RecordCount());
    const int stored = static_cast<int>(DataAPIController::ins().GetLang());
    if (const SupportLangCfR* r = cf.Get(stored)) {
        // Converts the stored code into the row id that the arrows count in.
        currentId = r->Id();
    } else {
        eng::Log::Warning("SettingView: the stored language " + UiText::Int(stored) + " is not offered; showing the first");
        currentId = 1;
    }
    // Shows the name in either case; after the fallback it also stores the first language in place
    // of the one not offered.
    Apply();
}

void SettingView::Apply() {
    const SupportLangCfR* r = ConfigManager::ins().supportLang.GetById(currentId);
    if (!r) return;
    currentCfR = r;
    if (eng::Text* t = txtLang.get()) t->text = r->NativeName();
    // Writes only a real change, so opening the view with an offered language saves nothing.
    if (static_cast<int>(DataAPIController::ins().GetLang()) != r->CodeId())
        DataAPIController::ins().SetLang(static_cast<SupportLang>(r->CodeId()));
}

void SettingView::Setup(const ViewParam*) { SoundSwitches::Refresh(effectSound.get(), effectMusic.get()); }

}  // namespace orbitwing
