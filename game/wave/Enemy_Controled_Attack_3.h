#pragma once
// One diver of an attack formation: it lines up at its point above the player, dives one screen height
// straight down, waits off the side of the screen its slot is on, and flies back into its slot, where it
// rejoins the formation and idles.
#include <any>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/wave/Enemy_Controled_Attack3_Param.h"
#include "game/wave/Enemy_Controled_Sortie.h"

namespace orbitwing {

enum class Enemy_Controled_Attack3_Stage : int32_t { START = 0, ATTACK = 1, RETREAT = 2, TOORIGIN = 3 };

class Enemy_Controled_Attack_3 : public Enemy_Controled_Sortie {
public:
    using Enemy_Controled_Sortie::Enemy_Controled_Sortie;

    float moveToStartTime = 1;    // seconds to the line-up point
    float attackTime = 1.5f;      // seconds of the dive
    float retreatTime = 0.5f;     // seconds waiting off the side
    float originTime = 1;         // seconds back to the slot
    eng::Vec3 retreatPos;         // off the side of the slot's half, at the formation's height
    bool isSetup = false;         // the slot has been taken (on the first entry only)
    Enemy_Controled_Attack3_Param param;
    Enemy_Controled_Attack3_Stage stage = Enemy_Controled_Attack3_Stage::START;

    // Entered with a `const Enemy_Controled_Attack3_Param*`; leaves the formation where it is.
    void OnEnter(const std::any& data) override;
    void OnUpdate() override;  // one step of the current stage

private:
    void NextStage(Enemy_Controled_Attack3_Stage next) {  // the next stage starts from here, at 0 s
        BeginLeg();
        stage = next;
    }
};

}  // namespace orbitwing
