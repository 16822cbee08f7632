#pragma once
// A life spent: the ship comes back from below the screen behind a shield, waits a moment and eases up
// to its place; then play resumes.
#include "engine/base/Math.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class PlayerMaster;

class PM_Revive : public FSMState {
public:
    PlayerMaster* sys = nullptr;  // the controller it belongs to
    eng::Vec2 startPoint;  // half a screen below the bottom edge
    eng::Vec2 endPoint;    // a quarter of a screen below the centre
    bool isStop = false;   // arrived
    float timeCount = 0;   // seconds since the revive began
    float delayTime = 1;   // seconds before the ship starts moving

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;  // shooter, steering and contact sweep on
};

}  // namespace orbitwing
