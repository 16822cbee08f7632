/*
 * Stops the battle while the player chooses to continue, leave or switch sound and music. Setup
 * freezes time and makes the two exit buttons live; Continue and BackToMenu each disable their own
 * button before hiding the dialog, and OnHideDialog starts time again. The switches write only the
 * stored settings, and listeners on those settings refresh the grey-outs.
 */
#include "game/ui/screens/PauseDialog.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShield.h"
#include "game/services/AdsHelper.h"
#include "game/ui/DialogManager.h"
#include "game/ui/screens/BattleExit.h"

namespace orbitwing {

ENG_COMPONENT(PauseDialog);

void PauseDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("btnSound", btnSound);
    r("btnMusic", btnMusic);
    r("btnContinue", btnContinue);
    r("btnMenu", btnMenu);
    r("effectMusic", effectMusic);
    r("effectSound", effectSound);
}

// Reads both settings afresh whichever one changed, so the icons follow the stored data and not a
// local copy.
void PauseDialog::RefreshEffects() {
    DataAPIController& api = DataAPIController::ins();
    if (eng::ColorEffect* e = effectMusic.get()) e->greyFactor = api.IsMusicOn() ? 0 : 1;
    if (eng::ColorEffect* e = effectSound.get()) e->greyFactor = api.IsSoundOn() ? 0 : 1;
}

// Also reached from Escape in the battle view, hence the checks: the button must be interactable
// and the dialog showing. Disabling the button makes a second call during the exit return false
// until Setup runs again.
bool PauseDialog::Continue() {
    QButton* b = btnContinue.get();
    if (!b || !b->interactable || !DialogManager::ins().IsShowing(DialogIndex::PAUSE)) return false;
    SFXManager::ins().PlayUIYes();
    b->interactable = false;
    DialogManager::ins().HideDialog(DialogIndex::PAUSE);
    return true;
}

void PauseDialog::BackToMenu() {
    QButton* b = btnMenu.get();
    if (!b || !b->interactable) return;
    SFXManager::ins().PlayUIYes();
    b->interactable = false;
    // Hiding the dialog is also what leads to OnHideDialog, which sets the time scale back to 1;
    // leaving without it would keep time stopped.
    DialogManager::ins().HideDialog(DialogIndex::PAUSE);
    if (PlayerMaster* player = PlayerMaster::instanceOrNull())
        if (player->shield) player->shield->StartShield();
    const Level_Mode mode = GameGlobalParam::LEVEL_MODE;
    // Endless and tutorial battles report no failure. A boss battle reports BOSS_MODE_ID where a
    // normal one reports LEVEL_ID().
    if (mode == Level_Mode::BOSS || mode == Level_Mode::NORMAL) {
        const int level = mode == Level_Mode::BOSS ? GameGlobalParam::BOSS_MODE_ID : GameGlobalParam::LEVEL_ID();
        AdsHelper::LevelFail(mode, level, 0, GameGlobalParam::DIFFICULTY, BattleExit::CurrentShipId(),
                             BattleExit::CurrentShipUpgrade());
    }
    // Comes last because the ship's id and limit level in the report are those of the player still
    // in the battle.
    BattleExit::LoadMenu();
}

void PauseDialog::OnInit() {
    auto on = [this](eng::Ref<QButton>& b, std::function<void()> fn) {
        if (QButton* q = b.get()) q->onClick.Subscribe(*this, std::move(fn));
    };
    on(btnContinue, [this] { Continue(); });
    on(btnMenu, [this] { BackToMenu(); });
    on(btnSound, [] {
        SFXManager::ins().PlayUIYes();
        DataAPIController& api = DataAPIController::ins();
        // Flips the stored value; the grey-out is left to the listener registered below.
        api.UpdateSound(!api.IsSoundOn());
    });
    on(btnMusic, [] {
        SFXManager::ins().PlayUIYes();
        DataAPIController& api = DataAPIController::ins();
        api.UpdateMusic(!api.IsMusicOn());
    });
    for (const char* path : {"setting/isMusicOn", "setting/isSoundOn"})
        DataTrigger::RegisterValueChange(path, *this, [this](const DataValue&) { RefreshEffects(); });
}

void PauseDialog::Setup(const DialogParam*) {
    if (QButton* b = btnContinue.get()) b->interactable = true;
    if (QButton* b = btnMenu.get()) b->interactable = true;
    // Time stops here already, so the battle does not move on before OnShowDialog.
    eng::Time::setTimeScale(0);
    RefreshEffects();
}

void PauseDialog::OnShowDialog() {
    SFXManager::ins().PlayUIOpen();
    eng::Time::setTimeScale(0);
}

// Sets 1 outright, so a different time scale in force before the pause is not brought back.
void PauseDialog::OnHideDialog() { eng::Time::setTimeScale(1); }

}  // namespace orbitwing
