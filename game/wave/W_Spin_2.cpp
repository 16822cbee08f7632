/*
 * Runs two circling groups and moves their centres at the player. OnUpdate passes through three
 * phases that share timeCount: waiting for the arrival, pausing after the lay-out, then giving
 * orders and moving the centres. Each centre sits in a shared group record, so a change made here
 * reaches the members without another call. ChargeTarget, LayOutGroups and MoveCentres are
 * virtual, so that a formation with more groups can reuse the same timing.
 */
#include "game/wave/W_Spin_2.h"

#include <any>

#include "engine/time/Time.h"
#include "game/core/GameUltis.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/Enemy_Controlled_Spin_3.h"
#include "game/wave/Enemy_Controlled_Spin_N_Param.h"
#include "game/wave/SpinFormation.h"

namespace orbitwing {

namespace {

const bool kSpin2Joined = GameUltis::RegisterWaveKind<W_Spin_2>(WaveType::SPIN_2);

}  // namespace

void W_Spin_2::SetupForEachEnemy(EnemyBase& enemy) {
    (void)kSpin2Joined;
    // Join later hands this state to ToCustomStage, so it has to be in place before the lay-out.
    if (auto* normal = dynamic_cast<NormalEnemyBase*>(&enemy))
        normal->controlled = std::make_unique<Enemy_Controlled_Spin_3>(*normal);
}

void W_Spin_2::ExtraSetup() {
    const float w = SpinFormation::ViewWidth(), h = SpinFormation::ViewHeight();
    left->centerPos = {-w / 4, h / 4};
    right->centerPos = {w / 4, h / 4};
    // The targets start on the centres, so the centres have nowhere to go until the first order.
    leftMove = left->centerPos;
    rightMove = right->centerPos;
}

void W_Spin_2::OnUpdate() {
    if (!isStart) return;
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (!isSetup) {
        if (timeCount >= waitTime) {
            timeCount = 0;
            LayOut();
        }
        return;
    }
    if (!isCompleteSetting) {
        if (timeCount < setupTime) return;
        isCompleteSetting = true;
        timeCount = 0;
        rofCount = rof;  // the first order comes at once
    }
    rofCount += dt;
    if (rofCount >= rof) {
        rofCount = 0;
        Charge();
        // The index advances even when Charge did nothing, so a turn without a player is lost, not
        // postponed. With count 3 it runs 0, 1, 2, 0; a count of 0 must not reach the modulo.
        index = count > 0 ? (index + 1) % count : 0;
    }
    MoveCentres(moveSpeed * dt);
}

void W_Spin_2::LayOut() {
    isSetup = true;
    const std::vector<NormalEnemyBase*> live = SpinFormation::Steerable(enemies);
    // isSetup is already true here, so an empty wave is not laid out again.
    if (live.empty()) return;  // every enemy fell on the way in: nobody to deal out
    LayOutGroups(SpinFormation::RandomOrder(live));
}

void W_Spin_2::LayOutGroups(const std::vector<NormalEnemyBase*>& ordered) {
    const int n = static_cast<int>(ordered.size());
    // Seven enemies give 3 on the left and 4 on the right.
    const int half = n / 2;
    // The left circle's spacing is a real division, the right one's whole degrees.
    Join(ordered, 0, half, SpinFormation::RealStep(half), left);
    Join(ordered, static_cast<size_t>(half), n - half, static_cast<float>(SpinFormation::WholeStep(n - half)), right);
}

void W_Spin_2::Join(const std::vector<NormalEnemyBase*>& ordered, size_t first, int size, float step,
                    const std::shared_ptr<W_Spin_N_Data>& group) {
    std::vector<eng::Vec2> offsets;
    SpinFormation::Ring(size, circleRadius, step, offsets);
    for (size_t i = 0; i < offsets.size(); ++i) {
        NormalEnemyBase& enemy = *ordered[first + i];
        enemy.ToCustomStage(enemy.controlled.get(), std::any(Enemy_Controlled_Spin_N_Param{group, offsets[i]}));
    }
}

eng::Vec2* W_Spin_2::ChargeTarget(int which) {
    switch (which) {
        case 0: return &leftMove;
        case 1: return &rightMove;
        default: return nullptr;  // the pause
    }
}

void W_Spin_2::MoveCentres(float step) {
    left->centerPos = SpinFormation::MoveToward(left->centerPos, leftMove, step);
    right->centerPos = SpinFormation::MoveToward(right->centerPos, rightMove, step);
}

void W_Spin_2::Charge() {
    eng::Vec2* target = ChargeTarget(index);
    eng::Vec2 player;
    // The charge direction runs from the group's previous target, not from its present centre.
    // From target (0, 0) with the player at (3, 4) and overDistance 1.5, the new target is (3.9,
    // 5.2).
    if (target == nullptr || !SpinFormation::PlayerPosition(player)) return;
    *target = player + SpinFormation::UnitOrZero(player - *target) * overDistance;
}

}  // namespace orbitwing
