#pragma once
// The boss's death: it stops, the cinematic explosion freezes the game, the kill is reported; when the
// explosion is over the boss goes away and pays out 8 big drumsticks and 1000 score.
#include "engine/base/Math.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class BossBase;

class BossBase_Dead : public FSMState {
public:
    BossBase* sys = nullptr;
    eng::Vec3 deadPos;  // where it died: the explosion and the drops

    static constexpr int kDrops = 8;        // big drumsticks paid out
    static constexpr int kScore = 1000;     // score paid out

    void OnEnter() override;
};

}  // namespace orbitwing
