/*
 * Ties the battle scene to its mode state. OnAwake registers this object as the level flow,
 * subscribes to both outcomes and enters the normal state; questions about the battle are then
 * forwarded to that state. OnWin and OnLose share ended_, so whichever runs first shuts out the
 * other. Each stores the gold, lets the mode do its part and opens a view with the figures the
 * mode returned.
 */
#include "game/level/LevelManager.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "game/core/BackdropControl.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/fx/EffectCam.h"
#include "game/fx/SFXManager.h"
#include "game/player/PlayerMaster.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(LevelManager);

void LevelManager::OnAwake() {
    ILevelFlow::SetCurrent(this);
    winListener_ = GameGlobalEvent::onWin.Subscribe(node(), [this](WinParam param) { OnWin(param); });
    loseListener_ = GameGlobalEvent::onLose.Subscribe(node(), [this](LoseParam param) { OnLose(param); });
    // Has to be set before the state is entered, because LM_Norm builds its waves under
    // sys->node().
    norm.sys = this;
    if (BackdropControl* backdrop = BackdropControl::current()) {
        backdrop->SetCamera(eng::Camera::Main());
        backdrop->SetBehavior(ScrollerMode::INGAME);
    }
    SFXManager::ins().PlayMusic("bgGame", 1);

    switch (GameGlobalParam::LEVEL_MODE) {
        case Level_Mode::NORMAL: break;
        case Level_Mode::TUTORIAL:
            tutorialStandIn_ = true;
            // Written before GotoState, since the normal state picks its record by this id on
            // entry.
            GameGlobalParam::SetLEVEL_ID(1);
            eng::Log::Info("Battle: the tutorial is not in this build yet; level 1 is played as a normal level");
            break;
        default:
            eng::Log::Info("Battle: level mode " + std::to_string(static_cast<int>(GameGlobalParam::LEVEL_MODE)) +
                           " is not in this build yet; level " + std::to_string(GameGlobalParam::LEVEL_ID()) +
                           " is played as a normal level");
            break;
    }
    GotoState(&norm);
}

void LevelManager::OnStart() {
    PlayerMaster::ins().StartGame();
    if (EffectCam* effectCam = EffectCam::instanceOrNull()) effectCam->Deactive();
}

void LevelManager::OnDestroy() {
    // Clears the registration only while it is still this object's, so another controller
    // registered since then stays in place.
    if (ILevelFlow::Current() == this) ILevelFlow::SetCurrent(nullptr);
}

LevelState* LevelManager::ModeState() { return &norm; }

void LevelManager::StartFirstWave() {
    isWin = false;
    ModeState()->StartFirst();
}

float LevelManager::GetLevelHPScale() { return ModeState()->GetLevelHPScale(); }
float LevelManager::GetWaveHPScale() { return ModeState()->GetWaveHPScale(); }
float LevelManager::GetBossCombatScale() { return ModeState()->GetBossCombatScale(); }
float LevelManager::GetEnemyCombatScale() { return ModeState()->GetEnemyCombatScale(); }
const std::vector<int>& LevelManager::GetLootTable() { return ModeState()->LootTable(); }
int LevelManager::GetLife() { return ModeState()->GetLife(); }
void LevelManager::TrackPlayerDead(const DamageInfor& infor) { ModeState()->TrackPlayerDead(infor); }

// Drops both subscriptions, not just the one that fired. ended_ also turns away direct calls to
// OnWin or OnLose and stops the wave checks in LM_Norm::OnUpdate.
void LevelManager::StopListening() {
    GameGlobalEvent::onWin.Unsubscribe(winListener_);
    GameGlobalEvent::onLose.Unsubscribe(loseListener_);
    ended_ = true;
}

void LevelManager::OnWin(const WinParam& winParam) {
    if (ended_) return;
    StopListening();
    isWin = true;
    DataAPIController& data = DataAPIController::ins();
    // The gold stored comes from the event, the gold shown from the mode's answer; they agree as
    // long as the mode returns curGold unchanged, as LM_Norm does.
    data.UpdateGold(winParam.curGold);
    const WinParam shown = ModeState()->OnWin(winParam);
    if (tutorialStandIn_) data.FinishTutorial1();
    winViewParam.curGold = shown.curGold;
    winViewParam.curShip = shown.curShip;
    winViewParam.curScore = shown.curScore;
    // The view receives its own copy, so later changes to winViewParam do not reach it.
    ViewManager::ins().SwitchView(ViewIndex::WinView, std::make_shared<WinViewParam>(winViewParam));
}

void LevelManager::OnLose(const LoseParam& loseParam) {
    if (ended_) return;
    StopListening();
    DataAPIController::ins().UpdateGold(loseParam.curGold);
    const LoseParam shown = ModeState()->OnLose(loseParam);
    loseViewParam.curGold = shown.curGold;
    loseViewParam.curShip = shown.curShip;
    loseViewParam.curScore = shown.curScore;
    ViewManager::ins().SwitchView(ViewIndex::LoseView, std::make_shared<LoseViewParam>(loseViewParam));
}

}  // namespace orbitwing
