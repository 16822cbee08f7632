// The two-ring spin formation: the rings' sizes and spacing, the flight onto them, the turn that carries
// them while the enemies stay upright, and the chase of the player's position every few seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "game/wave/Enemy_Controled_Spin_1.h"
#include "game/wave/W_Spin_1.h"
#include "tests/game/wave/SpinWorld.h"

namespace orbitwing {

namespace {

using test::SameGaps;
using test::SpinWorld;

// Rings of n enemies: inner ceil(0.3 n), spaced in whole degrees (7 on a ring: 51, not 51.43).
TEST(W_Spin_1, RingSizesAndWholeDegreeSpacing) {
    struct Case {
        int n, inner;
        float innerStep, outerStep;
    };
    for (const Case& c : {Case{7, 3, 120, 90}, Case{1, 1, 0, 0}, Case{2, 1, 0, 360}, Case{10, 3, 120, 51},
                          Case{12, 4, 90, 45}, Case{20, 6, 60, 25}}) {
        SCOPED_TRACE(c.n);
        const std::vector<eng::Vec2> offsets = W_Spin_1::RingOffsets(c.n, 0.7f, 2);
        ASSERT_EQ(offsets.size(), static_cast<size_t>(c.n));
        for (int i = 0; i < c.n; ++i) {
            const bool inner = i < c.inner;
            const int k = inner ? i : i - c.inner;
            const float step = inner ? c.innerStep : c.outerStep;
            const eng::Vec2 want = eng::Vec2{0, inner ? 0.7f : 2.0f}.Rotated(step * static_cast<float>(k));
            EXPECT_NEAR(offsets[static_cast<size_t>(i)].x, want.x, 1e-4f) << i;
            EXPECT_NEAR(offsets[static_cast<size_t>(i)].y, want.y, 1e-4f) << i;
        }
    }
    EXPECT_TRUE(W_Spin_1::RingOffsets(0, 0.7f, 2).empty());
}

TEST(W_Spin_1, SevenEnemiesFlyOntoThreeInnerAndFourOuterPlacesAroundTheWave) {
    SpinWorld world;
    auto& wave = world.Start<W_Spin_1>(SpinWorld::Ducks(WaveType::SPIN_1, 7));
    ASSERT_EQ(wave.enemies.size(), 7u);
    ASSERT_TRUE(world.Until([&] { return wave.isSpin; }));
    EXPECT_TRUE(world.OnCircle(wave, {}, 2, 0.1f).empty());  // still where they arrived
    world.host().Seconds(1.6);  // the 1.5 s flight, not yet turning
    EXPECT_FALSE(wave.isCompleteSetting);
    const eng::Vec2 centre = wave.transform().position().xy();
    EXPECT_TRUE(SameGaps(SpinWorld::Gaps(world.OnCircle(wave, centre, 0.7f), centre), SpinWorld::Expected(3, 120)));
    EXPECT_TRUE(SameGaps(SpinWorld::Gaps(world.OnCircle(wave, centre, 2), centre), SpinWorld::Expected(4, 90)));
    // Each ring starts straight up.
    EXPECT_EQ(world.OnCircle(wave, centre + eng::Vec2{0, 0.7f}, 0).size() + world.OnCircle(wave, centre + eng::Vec2{0, 2}, 0).size(), 2u);
}

TEST(W_Spin_1, TheRingsTurnWithTheWaveWhileTheEnemiesStayUpright) {
    SpinWorld world;
    auto& wave = world.Start<W_Spin_1>(SpinWorld::Ducks(WaveType::SPIN_1, 7));
    ASSERT_TRUE(world.Until([&] { return wave.isCompleteSetting; }));
    world.host().Frame();
    const float startAngle = wave.transform().rotationZ();
    std::vector<eng::Vec2> local;
    for (size_t i = 0; i < 7; ++i) local.push_back(SpinWorld::Enemy(wave, i).transform().localPosition().xy());
    world.host().Seconds(1);
    float turned = wave.transform().rotationZ() - startAngle;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 45, 1);  // 45 degrees a second
    for (size_t i = 0; i < 7; ++i) {
        NormalEnemyBase& e = SpinWorld::Enemy(wave, i);
        // Still on its ring place (it rides the wave), but not turned with it.
        EXPECT_NEAR(e.transform().localPosition().x, local[i].x, 1e-4f);
        EXPECT_NEAR(e.transform().localPosition().y, local[i].y, 1e-4f);
        EXPECT_NEAR(e.transform().up().x, 0, 1e-5f);
        EXPECT_NEAR(e.transform().up().y, 1, 1e-5f);
        EXPECT_EQ(e.currentState, e.controlled.get());
    }
}

// The first target is the player's position at once; the next one is taken rateOfMove later, wherever
// the player has gone meanwhile; the wave never moves faster than moveSpeed.
TEST(W_Spin_1, TheWaveHeadsForThePlayersPositionEveryThreeSeconds) {
    SpinWorld world;
    world.MovePlayer({1, -3});
    auto& wave = world.Start<W_Spin_1>(SpinWorld::Ducks(WaveType::SPIN_1, 7));
    ASSERT_TRUE(world.Until([&] { return wave.isCompleteSetting; }));
    world.host().Frame();
    EXPECT_EQ(wave.des, (eng::Vec3{1, -3, 0}));
    world.MovePlayer({-2, -4});
    const float step = wave.moveSpeed * static_cast<float>(world.frameTime());
    eng::Vec2 before = wave.transform().position().xy();
    int frames = 0;
    while (wave.des == eng::Vec3{1, -3, 0} && frames < 400) {
        world.host().Frame();
        const eng::Vec2 at = wave.transform().position().xy();
        EXPECT_LE(eng::Vec2::Distance(at, before), step + 1e-5f);
        before = at;
        ++frames;
    }
    EXPECT_NEAR(frames * world.frameTime(), 3, 2 * world.frameTime());
    EXPECT_EQ(wave.des, (eng::Vec3{-2, -4, 0}));
}

TEST(W_Spin_1, WithoutAPlayerTheWaveRisesAQuarterOfTheViewAndTurnsThere) {
    SpinWorld world;
    eng::Destroy(*world.marker);
    world.host().Frame();
    auto& wave = world.Start<W_Spin_1>(SpinWorld::Ducks(WaveType::SPIN_1, 7));
    ASSERT_TRUE(world.Until([&] { return wave.isCompleteSetting; }));
    world.host().Seconds(6);
    EXPECT_NEAR(wave.transform().position().x, 0, 1e-5f);
    EXPECT_NEAR(wave.transform().position().y, 2.5f, 1e-5f);
}

}  // namespace

}  // namespace orbitwing
