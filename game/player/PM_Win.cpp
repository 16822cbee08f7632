/*
 * Runs the end of a won level in three timed steps from OnUpdate: a hold in place, a pause after
 * the sound, then an eased flight upwards. OnEnter fixes ship, score and base gold in winParam;
 * coins are added at the very end, so pickups swept up during the hold still pay. The timers live
 * in the object, which lets a later entry without data resume where they stood.
 */
#include "game/player/PM_Win.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/player/PM_Dead.h"
#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShoot.h"

namespace orbitwing {

// Without a level record the reward is 0, but bonusMulti is still set. The repeat reward depends
// on stars: a level held with 2 stars pays Reward2 on HARD and FirstReward3 on NIGHTMARE.
int PM_Win::getRewardNormalMode() {
    const LevelCfR* record = ConfigManager::ins().level.Get(GameGlobalParam::LEVEL_ID());
    const GameDifficulty difficulty = GameGlobalParam::DIFFICULTY;
    bonusMulti = PM_Dead::CoinMultiplier(record, difficulty);
    if (!record) return 0;
    DataAPIController* api = DataAPIController::instanceOrNull();
    const LevelData* cleared = api ? api->GetLevelData(GameGlobalParam::LEVEL_ID()) : nullptr;
    switch (difficulty) {
        case GameDifficulty::NORMAL:
            return cleared ? record->Reward1() : record->FirstReward1();
        case GameDifficulty::HARD:
            return cleared && cleared->star > 1 ? record->Reward2() : record->FirstReward2();
        case GameDifficulty::NIGHTMARE:
            return cleared && cleared->star > 2 ? record->Reward3() : record->FirstReward3();
    }
    return 0;
}

void PM_Win::OnEnter(const std::any& data) {
    const bool* isBoss = std::any_cast<bool>(&data);
    // The cast gives null for empty data, so timers, flags and figures stay as they were.
    if (!isBoss) return;
    delayInternal = *isBoss ? 4.0f : 2.0f;
    if (sys->shoot) sys->shoot->canShoot = false;
    timeCount = 0;
    isStop = false;
    isWait = true;
    winParam.curShip = sys->CurrentShipId();
    winParam.curScore = sys->stat.Score();
    if (GameGlobalParam::LEVEL_MODE == Level_Mode::NORMAL) {
        winParam.curGold = getRewardNormalMode();
    } else {
        // Outside the map's levels the coins pay as they would in a loss; no level reward.
        winParam.curGold = 0;
        bonusMulti = PM_Dead::CoinMultiplier(ConfigManager::ins().level.Get(GameGlobalParam::LEVEL_ID()),
                                             GameGlobalParam::DIFFICULTY);
    }
}

void PM_Win::OnUpdate() {
    // Repeated each frame because an entry without data returns before OnEnter turns shooting off.
    if (sys->shoot) sys->shoot->canShoot = false;
    const float dt = eng::Time::deltaTime();
    if (isWait) {
        timeCount += dt;
        if (timeCount < delayInternal) return;
        timeCount = 0;
        isWait = false;
        if (sys->movement) sys->movement->canMove = false;
        if (sys->detect) sys->detect->isDetect = false;
        const PlayerMaster::ViewArea v = PlayerMaster::View();
        // The ship's own x makes the flight vertical.
        endPoint = {sys->Position().x, v.top + 0.5f * v.height};
        SFXManager::ins().PlaySound("win2", 1);
    }
    if (isStop) return;
    timeCount += dt;
    if (timeCount < delaySound) return;
    // Each frame covers 2 * dt of the remaining gap, 4% at 0.02 s; the clamp stops a frame over
    // half a second from overshooting.
    if (sys->MoveToward(endPoint, std::clamp(2 * dt, 0.0f, 1.0f)) >= 0.1f) return;
    timeCount = 0;
    isStop = true;
    // A reward of 100 with 12 coins at multiplier 2 makes 124; isStop keeps this from being added
    // twice.
    winParam.curGold += bonusMulti * sys->stat.Bonus();
    GameGlobalEvent::onWin(winParam);
    onWinExit();
    sys->GotoState(&sys->emptyState);
}

}  // namespace orbitwing
