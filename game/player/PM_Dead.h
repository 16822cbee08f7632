#pragma once
// The ship is down with no life left: the battle's figures are taken for the result and the revive
// offer opens; the controller's CheckForRevive then waits for the offer's answer.
#include "game/core/FSMState.h"
#include "game/core/GameDifficulty.h"
#include "game/core/LoseParam.h"

namespace orbitwing {

class LevelCfR;
class PlayerMaster;

class PM_Dead : public FSMState {
public:
    static constexpr float kGiveUpSeconds = 10.2f;  // how long the revive offer is waited for

    PlayerMaster* sys = nullptr;  // the controller it belongs to
    LoseParam loseParam;  // ship, score and the coins' gold, taken on entry
    float timeCount = 0;  // seconds of waiting for the offer

    // Gold per coin picked up in a level of `record` at `difficulty`: a tenth of the level's later-win
    // reward for that difficulty, rounded up; 1 without a record or for another difficulty.
    static int CoinMultiplier(const LevelCfR* record, GameDifficulty difficulty);

    void OnEnter() override;
};

}  // namespace orbitwing
