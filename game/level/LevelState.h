#pragma once
// One battle mode of the level controller: it builds and runs the waves, answers how strong enemies and
// bosses are, how many lives and what drops, and does the mode's part of a win or a loss.
#include <vector>

#include "game/core/DamageInfor.h"
#include "game/core/FSMState.h"
#include "game/core/LoseParam.h"
#include "game/core/WinParam.h"

namespace orbitwing {

class LevelManager;

class LevelState : public FSMState {
public:
    LevelManager* sys = nullptr;  // the owning controller, given at its creation

    virtual void StartFirst() = 0;                                // starts the first wave
    virtual float GetLevelHPScale() = 0;                          // enemy and boss hit-point multiplier
    virtual float GetBossCombatScale() = 0;                       // boss attack-rate multiplier
    virtual float GetEnemyCombatScale() = 0;                      // duck firing-rate multiplier
    virtual void TrackPlayerDead(const DamageInfor& damageInfor) = 0;  // reports a life lost
    virtual LoseParam OnLose(const LoseParam& loseParam) = 0;     // the mode's loss; the figures to show
    virtual WinParam OnWin(const WinParam& winParam) = 0;         // the mode's win; the figures to show
    virtual float GetWaveHPScale() { return 1; }                  // extra multiplier of the current wave
    virtual const std::vector<int>& LootTable() = 0;              // per-mille {upgrade, buff, change-ship}
    virtual int GetLife() = 0;                                    // lives at the start of the battle

protected:
    // The ship flown now and its in-battle weapon level, as the analytics report them (0 without a ship).
    static int CurrentShipId();
    static int CurrentShipLevel();
};

}  // namespace orbitwing
