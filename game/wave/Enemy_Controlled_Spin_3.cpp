/*
 * Takes an enemy through two stages, a timed straight flight and then an orbit without end. Both
 * read the group's centre anew each frame, so the enemy follows it as it moves. OnEnter has to set
 * the group, radius and direction first, since OnUpdate works from them.
 */
#include "game/wave/Enemy_Controlled_Spin_3.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/QCoreExt.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/Enemy_Controlled_Spin_N_Param.h"
#include "game/wave/SpinFormation.h"

namespace orbitwing {

void Enemy_Controlled_Spin_3::OnEnter(const std::any& data) {
    const auto* param = std::any_cast<Enemy_Controlled_Spin_N_Param>(&data);
    waveData = param != nullptr ? param->data : nullptr;
    localPos = param != nullptr ? param->localPos : eng::Vec2{};
    startPos = sys->transform().position();
    circleRadius = localPos.Length();
    dir = SpinFormation::UnitOrZero(localPos);
    timeCount = 0;
    stage = Enemy_Controlled_Spin_3_Stage::START;
}

void Enemy_Controlled_Spin_3::OnUpdate() {
    if (!waveData) return;  // entered without a group: it stays where it is
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = sys->transform();
    const eng::Vec2 centre = waveData->centerPos;
    if (stage == Enemy_Controlled_Spin_3_Stage::START) {
        timeCount += dt;
        const float fraction = setupTime > 0 ? std::clamp(timeCount / setupTime, 0.0f, 1.0f) : 1.0f;
        t.SetPosition(eng::Vec3::Lerp(startPos, {centre + localPos, 0}, fraction));
        // With a setupTime of 0 the fraction is 1 and this test passes in the first frame; the
        // orbit begins in the next.
        if (timeCount >= setupTime) {
            timeCount = 0;
            stage = Enemy_Controlled_Spin_3_Stage::IDLE;
        }
        return;
    }
    // Placing before turning makes the orbit start at localPos, where the flight ended. At 30
    // degrees per second a full circle takes 12 s.
    t.SetPosition({centre + dir * circleRadius, 0});
    dir = QCoreExt::Rotate(dir, dt * rotateSpeed);
}

}  // namespace orbitwing
