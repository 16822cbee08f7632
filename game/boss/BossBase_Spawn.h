#pragma once
// The boss's entrance: it drops in from above the view to halfway between the centre and the top,
// invulnerable, with the player's guns silenced, and rests there 2 s before its first idle.
#include "engine/base/Math.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class BossBase;

class BossBase_Spawn : public FSMState {
public:
    BossBase* sys = nullptr;
    eng::Vec2 endPos;           // where the descent ends
    float sleepTimeCount = 0;   // seconds spent within 0.2 of endPos
    float sleepTime = 2;        // the rest before the first idle

    void OnEnter() override;   // above the view, invulnerable, the player's guns off
    void OnUpdate() override;  // the exponential approach, then the rest
    void OnExit() override;    // drifting, vulnerable, the player's guns on
};

}  // namespace orbitwing
