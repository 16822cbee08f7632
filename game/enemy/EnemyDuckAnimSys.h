#pragma once
// The duck's two animations: it idles (flapping) and flinches on every hit; a hit during the flinch
// starts it again, and the flinch's end goes back to idle.
#include "game/core/SkeletonState.h"
#include "game/fx/SkeletonSystem.h"

namespace orbitwing {

class EnemyDuckAnimSys;

// Idles until hit.
class EnemyDuckAnim_Idle : public SkeletonState<EnemyDuckAnimSys> {
public:
    void OnUpdate() override;
    void OnExit() override;  // the hit that took it out is consumed
};

// The flinch with its white flash, once.
class EnemyDuckAnim_Hit : public SkeletonState<EnemyDuckAnimSys> {
public:
    void OnUpdate() override;
};

class EnemyDuckAnimSys : public SkeletonSystem {
public:
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_HIT = "hit";

    bool isHit = false;  // set by the duck on every accepted hit
    EnemyDuckAnim_Hit hit;
    EnemyDuckAnim_Idle idle;

    // Takes the skeleton, sets up both states and idles.
    void SetupAnim();
};

}  // namespace orbitwing
