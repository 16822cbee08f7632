/*
 * Moves an enemy from where it stood on entry to its offset from the parent's centre, reading the
 * parent anew each frame so that a moving formation is still met. Once the flight ends only the up
 * direction is written, and the parent carries the position.
 */
#include "game/wave/Enemy_Controled_Spin_1.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/enemy/NormalEnemyBase.h"

namespace orbitwing {

namespace {

constexpr eng::Vec2 kUp{0, 1};

}  // namespace

void Enemy_Controled_Spin_1::OnEnter(const std::any& data) {
    // Data of another type gives null here, and the enemy then flies to the centre itself.
    const auto* offset = std::any_cast<eng::Vec2>(&data);
    startPos = sys->transform().position().xy();
    localPos = offset != nullptr ? *offset : eng::Vec2{};
    timeCount = 0;
    isMoving = true;
}

void Enemy_Controled_Spin_1::OnUpdate() {
    eng::Transform& t = sys->transform();
    if (!isMoving) {
        t.SetUp(kUp);
        return;
    }
    timeCount += eng::Time::deltaTime();
    const float fraction = moveTime > 0 ? std::clamp(timeCount / moveTime, 0.0f, 1.0f) : 1.0f;
    const eng::Transform* formation = t.parent();
    const eng::Vec2 centre = formation != nullptr ? formation->position().xy() : eng::Vec2{};
    t.SetPosition({eng::Vec2::Lerp(startPos, centre + localPos, fraction), 0});
    if (fraction >= 1) isMoving = false;
}

}  // namespace orbitwing
