// The formation that turns about its centroid: at the arrival the wave object moves onto the live
// enemies' centroid without moving any of them, they go idle, and from then on they orbit it upright.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/wave/W_Spin_Center.h"
#include "tests/game/wave/SpinWorld.h"

namespace orbitwing {

namespace {

using test::SpinWorld;

std::vector<eng::Vec2> Positions(W_Spin_Center& wave) {
    std::vector<eng::Vec2> out;
    for (const eng::Ref<EnemyBase>& e : wave.enemies) out.push_back(SpinWorld::Pos(*e));
    return out;
}

TEST(W_Spin_Center, TheFormationTurnsAboutItsCentroidWithoutAnEnemyJumpingOrTurning) {
    SpinWorld world;
    // Two rows off the origin: the centroid is not where the wave object starts.
    auto& wave = world.Start<W_Spin_Center>(SpinWorld::Ducks(WaveType::SPIN_CENTER, 10, {0.4f, -0.5f}));
    ASSERT_EQ(wave.enemies.size(), 10u);
    world.host().Seconds(1.3);  // arrived, not yet taken over
    ASSERT_FALSE(wave.isSpin);
    std::vector<eng::Vec2> before = Positions(wave);
    while (!wave.isSpin) {
        before = Positions(wave);
        world.host().Frame();
    }
    eng::Vec2 centroid;
    for (eng::Vec2 p : before) centroid += p / 10.0f;
    EXPECT_NEAR(wave.transform().position().x, centroid.x, 1e-4f);
    EXPECT_NEAR(wave.transform().position().y, centroid.y, 1e-4f);
    const std::vector<eng::Vec2> after = Positions(wave);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-4f) << i;  // no jump at the detach and re-attach
        EXPECT_NEAR(after[i].y, before[i].y, 1e-4f) << i;
        NormalEnemyBase& e = SpinWorld::Enemy(wave, i);
        EXPECT_EQ(e.transform().parent(), &wave.transform());
        EXPECT_EQ(e.currentState, e.idleState);
    }

    world.host().Seconds(2);  // 40 degrees about the centroid
    const eng::Vec2 c = wave.transform().position().xy();
    const std::vector<eng::Vec2> turned = Positions(wave);
    for (size_t i = 0; i < 10; ++i) {
        const eng::Vec2 from = after[i] - c, to = turned[i] - c;
        EXPECT_NEAR(to.Length(), from.Length(), 1e-4f) << i;
        const float angle = std::atan2(eng::Vec2::Cross(from, to), eng::Vec2::Dot(from, to)) * eng::kRad2Deg;
        EXPECT_NEAR(angle, 40, 0.5f) << i;
        EXPECT_NEAR(SpinWorld::Enemy(wave, i).transform().rotationZ(), 0, 1e-3f) << i;
    }
}

// The centroid is the live enemies': one that fell on the way in neither counts nor moves.
TEST(W_Spin_Center, AnEnemyKilledBeforeTheTakeOverIsLeftOutOfTheCentroid) {
    SpinWorld world;
    auto& wave = world.Start<W_Spin_Center>(SpinWorld::Ducks(WaveType::SPIN_CENTER, 7));
    world.host().Seconds(1.3);
    SpinWorld::Kill(SpinWorld::Enemy(wave, 0));  // the leftmost
    ASSERT_TRUE(world.Until([&] { return wave.isSpin; }));
    EXPECT_NEAR(wave.transform().position().x, 0.35f, 1e-4f);  // the mean of the other six
    EXPECT_NEAR(wave.transform().position().y, 3.4f, 1e-4f);
}

}  // namespace

}  // namespace orbitwing
