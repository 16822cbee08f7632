/*
 * Waits for the fly-in time to pass, then moves the whole wave object back and forth between two
 * fixed ends. OnUpdate drives both phases and calls the hooks through which derived formations add
 * their work. OnCreate must run first, as it fixes the ends from the wave's position at that
 * moment.
 */
#include "game/wave/W_ClearOut.h"

#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUltis.h"

namespace orbitwing {

namespace {

const bool kClearOutJoined = GameUltis::RegisterWaveKind<W_ClearOut>(WaveType::CLEAR_OUT);

constexpr float kTurnDistance = 0.01f;  // this close to an end, the sway turns

}  // namespace

void W_ClearOut::OnCreate() {
    (void)kClearOutJoined;
    const eng::Vec2 origin = transform().position().xy();
    left = {origin.x - moveRange, origin.y};
    right = {origin.x + moveRange, origin.y};
    isRight = GameConstant::rnd.Value01() > 0.5f;
}

void W_ClearOut::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    if (isStart && !moveAround) {
        timeCount += dt;
        if (timeCount >= waitTime) {
            timeCount = 0;
            moveAround = true;
            for (const eng::Ref<EnemyBase>& enemy : enemies)
                if (enemy) enemy->ToIdle();
            // Runs after the enemies went idle and before the first OnSwayUpdate, which follows in
            // this same frame, so a formation can prepare its lists here.
            OnToIdle();
        }
    }
    if (!moveAround) return;
    Sway(dt);
    OnSwayUpdate();
}

void W_ClearOut::Sway(float dt) {
    const eng::Vec2 target = isRight ? right : left;
    const eng::Vec2 at = transform().position().xy();
    const eng::Vec2 toTarget = target - at;
    const float distance = toTarget.Length();
    const float step = moveSpeed * dt;
    // Taking the target when the step would reach it prevents overshoot, and also avoids dividing
    // by a zero distance. At 0.5 units per second the 1 unit between the ends takes about 2 s.
    const eng::Vec2 next = distance <= step ? target : at + toTarget * (step / distance);
    transform().SetPosition({next, 0});
    if (eng::Vec2::Distance(next, target) < kTurnDistance) isRight = !isRight;
}

}  // namespace orbitwing
