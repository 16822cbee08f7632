#pragma once
// The level is won: the ship stops shooting, holds its place for a while (longer after a boss), then
// flies out over the top of the screen; at the top the battle's gold is made up and the win raised.
#include <any>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/core/FSMState.h"
#include "game/core/WinParam.h"

namespace orbitwing {

class PlayerMaster;

class PM_Win : public FSMState {
public:
    PlayerMaster* sys = nullptr;  // the controller it belongs to
    eng::Vec2 endPoint;        // half a screen above the top edge
    bool isStop = false;       // out of the screen
    eng::Event<> onWinExit;    // raised after the win; nothing in the game listens
    bool isWait = true;        // still holding its place
    float timeCount = 0;
    float delayInternal = 4;   // seconds held (2 after a wave, 4 after a boss; set on entry)
    float delaySound = 2;      // seconds between the fly-out sound and the move
    WinParam winParam;         // ship, score and gold, taken when the level was won
    int bonusMulti = 0;        // gold per coin picked up

    // Entered with isBoss (the level was won): the figures are taken now. Entered without (back after
    // a revive): carries on with the figures already taken.
    void OnEnter(const std::any& data) override;
    void OnUpdate() override;

    // The level's gold for this win in a normal level; sets bonusMulti for the difficulty.
    int getRewardNormalMode();
};

}  // namespace orbitwing
