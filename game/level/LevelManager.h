#pragma once
// The battle controller of the "Game" scene: one per battle, on the scene's root "LevelManager". Its
// current state is the battle mode; it answers the battle's questions for the mode (registered as the
// level flow while it lives), starts the waves when the player has flown in, and ends the battle
// exactly once: on the player's win or loss it pays the battle's gold, lets the mode write its
// progress and reports, stops listening to both outcomes and opens the result view.
//
// Modes not built yet (endless, boss, the tutorial) play the normal mode instead, said in the log; the
// tutorial plays level 1, and winning it finishes the tutorial's first step as the tutorial would.
#include "engine/base/Event.h"
#include "game/core/ILevelFlow.h"
#include "game/core/SingletonFSM.h"
#include "game/level/LM_Norm.h"
#include "game/ui/LoseViewParam.h"
#include "game/ui/WinViewParam.h"

namespace orbitwing {

class LevelManager : public SingletonFSM<LevelManager>, public ILevelFlow {
public:
    LM_Norm norm;                  // normal levels
    bool isWin = false;            // the level has been won
    LoseViewParam loseViewParam;   // what the lose view shows
    WinViewParam winViewParam;     // what the win view shows

    // The mode's state for the current level mode.
    LevelState* ModeState();

    // ILevelFlow: forwarded to the current mode.
    void StartFirstWave() override;  // the won flag down, then the mode's first wave
    float GetLevelHPScale() override;
    float GetWaveHPScale() override;
    float GetBossCombatScale() override;
    float GetEnemyCombatScale() override;
    const std::vector<int>& GetLootTable() override;
    int GetLife() override;
    void TrackPlayerDead(const DamageInfor& infor) override;
    bool IsWin() const override { return isWin; }
    void SetWin(bool value) override { isWin = value; }

    // The battle's outcomes, heard on GameGlobalEvent::onWin and onLose; only the first one counts.
    void OnWin(const WinParam& winParam);
    void OnLose(const LoseParam& loseParam);

    bool ended() const { return ended_; }  // a win or a loss has closed the battle

    void OnStart() override;    // the player's start, the effect camera off
    void OnDestroy() override;  // no longer the level flow

protected:
    // Listens to both outcomes, the backdrop and music of a battle, then the mode's state.
    void OnAwake() override;

private:
    void StopListening();  // both outcome listeners, whichever ended the battle

    eng::Subscription winListener_;
    eng::Subscription loseListener_;
    bool ended_ = false;
    bool tutorialStandIn_ = false;  // the tutorial is played as level 1
};

}  // namespace orbitwing
