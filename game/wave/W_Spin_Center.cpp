/*
 * Waits for the arrival, moves the wave object to the mean position of the live enemies, then
 * turns it each frame so that its children orbit with it.
 */
#include "game/wave/W_Spin_Center.h"

#include "engine/time/Time.h"
#include "game/core/GameUltis.h"

namespace orbitwing {

namespace {

const bool kSpinCenterJoined = GameUltis::RegisterWaveKind<W_Spin_Center>(WaveType::SPIN_CENTER);

bool Live(const eng::Ref<EnemyBase>& e) { return e && !e->isDeath; }

}  // namespace

void W_Spin_Center::ExtraSetup() {
    (void)kSpinCenterJoined;
    isSpin = false;
}

void W_Spin_Center::OnUpdate() {
    if (!isStart) return;
    const float dt = eng::Time::deltaTime();
    if (!isSpin) {
        timeCount += dt;
        if (timeCount < waitTime) return;
        CentreOnEnemies();
        isSpin = true;
        return;
    }
    transform().RotateZ(dt * speed);
    // The parent's turn would tilt the enemies too, so their rotation is reset after it.
    for (const eng::Ref<EnemyBase>& e : enemies)
        if (Live(e)) e->transform().SetRotation(eng::Quat{});
}

void W_Spin_Center::CentreOnEnemies() {
    eng::Vec2 sum;
    int n = 0;
    for (const eng::Ref<EnemyBase>& e : enemies) {
        if (!Live(e)) continue;
        // Detached first, so that moving the wave object below does not drag the enemies along.
        e->transform().SetParent(nullptr, true);
        sum += e->transform().position().xy();
        ++n;
    }
    // With nobody alive the object stays put, which avoids a division by zero.
    if (n > 0) transform().SetPosition({sum / static_cast<float>(n), 0});
    for (const eng::Ref<EnemyBase>& e : enemies) {
        if (!Live(e)) continue;
        e->transform().SetParent(&transform(), true);
        e->ToIdle();
    }
}

}  // namespace orbitwing
