/*
 * Carries out one lunge in three timed legs: to a random point of the band, through the player's
 * position, and back to the slot. Each leg starts where the enemy is when the one before it ends.
 * The end of the lunge is computed once, at the change to ATTACK, so a player who moves afterwards
 * is not followed.
 */
#include "game/wave/Enemy_Controled_Pingpong.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/FormationField.h"

namespace orbitwing {

namespace {

constexpr float kLungeZeroGuard = 0.00001f;  // a vector shorter than this has no direction

// The unit vector from `from` to `to`; zero when they are closer than the guard.
eng::Vec3 LungeDirection(eng::Vec3 from, eng::Vec3 to) {
    const eng::Vec3 d = to - from;
    const float length = d.Length();
    // Dividing by a length near zero would give an unusable direction; with the zero vector the
    // lunge ends on the player's position.
    return length < kLungeZeroGuard ? eng::Vec3{} : d / length;
}

}  // namespace

void Enemy_Controled_Pingpong::OnEnter(const std::any& data) {
    const auto* const* record = std::any_cast<const Enemy_Controled_PingPong_Param*>(&data);
    // Rejects both a value of another type and a null record, before any field of this state
    // changes.
    if (record == nullptr || *record == nullptr) {
        eng::Log::Error(sys->node().name() + " was sent on a lunge without its band; it idles instead");
        sys->ToIdle();
        return;
    }
    param = **record;
    eng::Transform& t = sys->transform();
    BeginLeg();
    stage = Enemy_Controled_PingPong_Stage::START;
    startGotoPos = {GameConstant::rnd.Range(param.minX, param.maxX), param.startY, 0};
    // Read at every entry and before Detach, while the position is still relative to the wave.
    originPos = t.localPosition();
    formation = param.parent;
    Detach();
}

void Enemy_Controled_Pingpong::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    switch (stage) {
        case Enemy_Controled_PingPong_Stage::START:
            if (LerpTo(startGotoPos, moveToStartTime)) {
                const eng::Vec3 player = FormationField::PlayerPosition();
                // From (3, 4) to a player at (0, 0) the direction is (-0.6, -0.8), so the lunge
                // ends at (-0.9, -1.2).
                attackPoint = player + LungeDirection(sys->transform().position(), player) * overDistance;
                NextStage(Enemy_Controled_PingPong_Stage::ATTACK);
            }
            break;
        case Enemy_Controled_PingPong_Stage::ATTACK:
            if (LerpTo(attackPoint, attackTime)) NextStage(Enemy_Controled_PingPong_Stage::RETREAT);
            break;
        case Enemy_Controled_PingPong_Stage::RETREAT:
            // The wave's position is read each frame, so the flight home follows a moving
            // formation.
            if (LerpTo(WavePosition() + originPos, retreatTime)) ReturnToSlot();
            break;
    }
}

}  // namespace orbitwing
