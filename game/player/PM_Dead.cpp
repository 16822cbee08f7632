/*
 * Records ship, score and gold on death, then opens the revive offer and starts the wait for its
 * answer.
 */
#include "game/player/PM_Dead.h"

#include <cmath>

#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalParam.h"
#include "game/player/PlayerMaster.h"
#include "game/ui/DialogManager.h"

namespace orbitwing {

int PM_Dead::CoinMultiplier(const LevelCfR* record, GameDifficulty difficulty) {
    if (!record) return 1;
    switch (difficulty) {
        case GameDifficulty::NORMAL:
        case GameDifficulty::HARD:
        case GameDifficulty::NIGHTMARE:
            // A reward of 25 gives 2.5, rounded up to 3 gold per coin; 12 coins are then worth 36.
            return static_cast<int>(std::ceil(0.1 * record->Reward(difficulty)));
    }
    return 1;
}

void PM_Dead::OnEnter() {
    timeCount = 0;
    const LevelCfR* record = ConfigManager::ins().level.Get(GameGlobalParam::LEVEL_ID());
    const int m = CoinMultiplier(record, GameGlobalParam::DIFFICULTY);
    loseParam.curShip = sys->CurrentShipId();
    loseParam.curScore = sys->stat.Score();
    loseParam.curGold = m * sys->stat.Bonus();
    if (DialogManager* dialogs = DialogManager::instanceOrNull()) dialogs->ShowDialog(DialogIndex::REVIVE);
    // Started even when no dialog manager exists to show the offer.
    sys->StartReviveWait();
}

}  // namespace orbitwing
