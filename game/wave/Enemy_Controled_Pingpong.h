#pragma once
// One lunging enemy of a ping-pong formation: it climbs to a random point of a band near the player,
// lunges to 1.5 units beyond where the player was when the lunge began, and flies back into its slot,
// where it rejoins the formation and idles.
#include <any>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/wave/Enemy_Controled_PingPong_Param.h"
#include "game/wave/Enemy_Controled_Sortie.h"

namespace orbitwing {

enum class Enemy_Controled_PingPong_Stage : int32_t { START = 0, ATTACK = 1, RETREAT = 2 };

class Enemy_Controled_Pingpong : public Enemy_Controled_Sortie {
public:
    using Enemy_Controled_Sortie::Enemy_Controled_Sortie;

    static constexpr float overDistance = 1.5f;  // how far past the player a lunge ends

    float moveToStartTime = 1;  // seconds to the band
    float attackTime = 2;       // seconds of the lunge
    float retreatTime = 2;      // seconds back to the slot
    eng::Vec3 startGotoPos;     // its point of the band
    eng::Vec3 attackPoint;      // where the lunge ends, fixed when it begins
    Enemy_Controled_PingPong_Param param;
    Enemy_Controled_PingPong_Stage stage = Enemy_Controled_PingPong_Stage::START;

    // Entered with a `const Enemy_Controled_PingPong_Param*`; draws its point of the band and leaves the
    // formation where it is.
    void OnEnter(const std::any& data) override;
    void OnUpdate() override;  // one step of the current stage

private:
    void NextStage(Enemy_Controled_PingPong_Stage next) {  // the next stage starts from here, at 0 s
        BeginLeg();
        stage = next;
    }
};

}  // namespace orbitwing
