/*
 * Adds a third group to the two-group formation by overriding its hooks; the phases, timers and
 * order cycle stay those of the base. The constructor only replaces the base's timing and size
 * values.
 */
#include "game/wave/W_Spin_3.h"

#include "game/core/GameUltis.h"
#include "game/wave/SpinFormation.h"

namespace orbitwing {

namespace {

const bool kSpin3Joined = GameUltis::RegisterWaveKind<W_Spin_3>(WaveType::SPIN_3);

}  // namespace

W_Spin_3::W_Spin_3() {
    (void)kSpin3Joined;
    setupTime = 2;
    rof = 2;
    moveSpeed = 2;
    count = 3;
    overDistance = 1.2f;
    circleRadius = 1;
}

void W_Spin_3::LayOutGroups(const std::vector<NormalEnemyBase*>& ordered) {
    const int n = static_cast<int>(ordered.size());
    const int third = n / 3;
    const size_t side = static_cast<size_t>(third);
    // The side circles are spaced by a real division, the centre one in whole degrees.
    Join(ordered, 0, third, SpinFormation::RealStep(third), left);
    Join(ordered, side, third, SpinFormation::RealStep(third), right);
    // Eight enemies give 2 left, 2 right and 4 in the centre, starting at index 4. With fewer than
    // three enemies, third is 0 and all of them join the centre.
    Join(ordered, 2 * side, n - 2 * third, static_cast<float>(SpinFormation::WholeStep(n - 2 * third)), center);
}

eng::Vec2* W_Spin_3::ChargeTarget(int which) {
    switch (which) {
        case 0: return &leftMove;
        case 1: return &rightMove;
        case 2: return &centerMove;
        default: return nullptr;
    }
}

void W_Spin_3::MoveCentres(float step) {
    // The base call moves left and right.
    W_Spin_2::MoveCentres(step);
    center->centerPos = SpinFormation::MoveToward(center->centerPos, centerMove, step);
}

}  // namespace orbitwing
