#pragma once
// Between attacks: the boss drifts and, every `rof` seconds, takes the next attack of its rotation.
#include <cstdint>

#include "engine/reflect/Reflector.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class BossBase;

class BossBase_Idle : public FSMState {
public:
    BossBase* sys = nullptr;
    float rof = 4;              // seconds between attacks (divided by the boss combat scale at set-up)
    float timeCount = 0;
    int32_t behaviorIndex = 0;  // the next attack

    void OnEnter() override;   // a new drift direction; the pause starts
    void OnUpdate() override;  // the pause, then the next attack
    void OnExit() override;    // the rotation moves on

    void Reflect(eng::Reflector& r) { r("rof", rof); }  // the template's tuning

private:
    bool loggedEmpty_ = false;  // a boss without attacks says so once
};

}  // namespace orbitwing
