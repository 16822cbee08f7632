#pragma once
// A saw at rest drops one shot straight down every rof seconds, starting at a random point of its first
// interval so that saws fire out of step.
#include <memory>
#include <string>

#include "game/core/FSMState.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

class EnemySaw;

class EnemySaw_Idle : public FSMState {
public:
    EnemySaw* sys = nullptr;
    std::string sprite;                        // sprite name of its shot
    std::shared_ptr<BulletParam> bulletParam;  // made on the first entry and kept
    float timeCount = 0;
    float rof = 10;                            // seconds between shots

    void OnEnter() override;   // the shot record if needed, and a random start of the interval
    void OnUpdate() override;  // fires when the interval is up

private:
    void MakeBulletParam();
};

}  // namespace orbitwing
