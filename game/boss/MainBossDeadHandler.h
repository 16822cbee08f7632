#pragma once
// The main boss's cinematic death: the game freezes (time scale 0), the effect camera and the EFFECT
// veil show the blast, and on real time: "bossDeath1", 1.3 s, "bossDeath2" with a camera shake and the
// player's shield; then the game runs again, the caller's finish step runs and the veil goes.
#include <functional>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

namespace orbitwing {

class MainBossDeadHandler {
public:
    static inline float explodeTime = 1.3f;  // real seconds between the two blasts
    static constexpr float kShakeDuration = 0.5f;
    static constexpr float kAfterTime = 0.5f;  // real seconds the effect camera stays on afterwards

    // Runs the death at deadPos; onFinishAnim (may be empty) runs when the explosion is over.
    static void BossDead(std::function<void()> onFinishAnim, eng::Vec3 deadPos);

private:
    static eng::Routine Sequence(std::function<void()> onFinishAnim);
};

}  // namespace orbitwing
