/*
 * Lets the enemies fly in for waitTime, gives them places on two rings in random order, and after
 * setupTime turns the wave object while moving it toward the player. OnUpdate steps through these
 * stages with isSpin and isCompleteSetting, and they share timeCount, which is set anew at each
 * change. SetupForEachEnemy has to run before LayOutRings, which hands each enemy its own
 * controller together with its ring offset.
 */
#include "game/wave/W_Spin_1.h"

#include <any>
#include <memory>

#include "engine/time/Time.h"
#include "game/core/GameUltis.h"
#include "game/core/QCoreExt.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/Enemy_Controled_Spin_1.h"
#include "game/wave/SpinFormation.h"

namespace orbitwing {

namespace {

const bool kSpin1Joined = GameUltis::RegisterWaveKind<W_Spin_1>(WaveType::SPIN_1);

constexpr float kRise = 0.25f;  // of the view's height: the first target above the lay-out point

}  // namespace

// For example, n = 7 gives (21 + 9) / 10 = 3 inner places and 4 outer ones, while n = 1 gives one
// inner place and none outside.
std::vector<eng::Vec2> W_Spin_1::RingOffsets(int n, float innerRange, float outterRange) {
    std::vector<eng::Vec2> out;
    if (n <= 0) return out;
    // ceil(0.3 n) worked in whole numbers: 0.3f x 10 is not exactly 3 in floats.
    const int inner = (3 * n + 9) / 10;
    out.reserve(static_cast<size_t>(n));
    SpinFormation::Ring(inner, innerRange, static_cast<float>(SpinFormation::WholeStep(inner)), out);
    SpinFormation::Ring(n - inner, outterRange, static_cast<float>(SpinFormation::WholeStep(n - inner)), out);
    return out;
}

void W_Spin_1::SetupForEachEnemy(EnemyBase& enemy) {
    (void)kSpin1Joined;
    if (auto* normal = dynamic_cast<NormalEnemyBase*>(&enemy))
        normal->controlled = std::make_unique<Enemy_Controled_Spin_1>(*normal);
}

void W_Spin_1::OnUpdate() {
    if (!isStart) return;
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (!isSpin) {
        if (timeCount >= waitTime) {
            // Restarted so that setupTime is counted from the lay-out, not from the start of the
            // wave.
            timeCount = 0;
            isSpin = true;
            LayOutRings();
        }
        return;
    }
    eng::Transform& t = transform();
    if (!isCompleteSetting) {
        if (timeCount >= setupTime) {
            isCompleteSetting = true;
            des = t.position() + eng::Vec3{0, kRise * SpinFormation::ViewHeight(), 0};
            timeCount = rateOfMove;  // the first chase target is taken at once
        }
        return;
    }
    t.SetUp(QCoreExt::Rotate(t.up(), dt * rotateSpeed));
    const eng::Vec3 at = t.position();
    t.SetPosition({SpinFormation::MoveToward(at.xy(), des.xy(), moveSpeed * dt), at.z});
    if (timeCount >= rateOfMove) {
        eng::Vec2 player;
        // Without a player position the last target stands, and the position is asked for again
        // after another rateOfMove seconds.
        if (SpinFormation::PlayerPosition(player)) des = {player, 0};
        timeCount = 0;
    }
}

void W_Spin_1::LayOutRings() {
    const std::vector<NormalEnemyBase*> ordered = SpinFormation::RandomOrder(SpinFormation::Steerable(enemies));
    const std::vector<eng::Vec2> offsets = RingOffsets(static_cast<int>(ordered.size()), innerRange, outterRange);
    for (size_t i = 0; i < ordered.size(); ++i) {
        NormalEnemyBase& enemy = *ordered[i];
        // The enemy keeps ownership of its controller; only a raw pointer is passed here.
        enemy.ToCustomStage(enemy.controlled.get(), std::any(offsets[i]));
    }
}

}  // namespace orbitwing
