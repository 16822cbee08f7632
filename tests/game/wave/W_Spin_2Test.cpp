// The orbiting-group spin formations (two groups, and three): how the enemies are dealt out onto the
// groups and spaced (a real division for some circles, whole degrees for others), the orbit, and the
// cycle of charge orders that sends a group's centre beyond the player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "game/wave/Enemy_Controlled_Spin_3.h"
#include "game/wave/W_Spin_2.h"
#include "game/wave/W_Spin_3.h"
#include "tests/game/wave/SpinWorld.h"

namespace orbitwing {

namespace {

using test::SameGaps;
using test::SpinWorld;

constexpr float kW = 5.625f, kH = 10;
const eng::Vec2 kLeft{-kW / 4, kH / 4}, kRight{kW / 4, kH / 4}, kCentre{0, 0};

// One group's expected size and spacing.
struct Group {
    eng::Vec2 centre;
    int size;
    float step;
};

// Starts the wave, waits for the lay-out and the 1 s flight, and checks each group's circle.
template <class W>
void ExpectGroups(WaveType type, int n, const std::vector<Group>& groups) {
    SCOPED_TRACE(n);
    SpinWorld world;
    auto& wave = world.Start<W>(SpinWorld::Ducks(type, n));
    ASSERT_EQ(wave.enemies.size(), static_cast<size_t>(n));
    ASSERT_TRUE(world.Until([&] { return wave.isSetup; }));
    world.host().Seconds(1.2);
    EXPECT_FALSE(wave.isCompleteSetting);  // no charge yet: the centres have not moved
    int placed = 0;
    for (const Group& g : groups) {
        const std::vector<eng::Vec2> members = SpinWorld::OnCircle(wave, g.centre, 1);
        EXPECT_TRUE(SameGaps(SpinWorld::Gaps(members, g.centre), SpinWorld::Expected(g.size, g.step)))
            << "group at " << g.centre.x << ", " << g.centre.y;
        placed += static_cast<int>(members.size());
    }
    EXPECT_EQ(placed, n);
}

TEST(W_Spin_2, TheLeftGroupTakesHalfRoundedDownSpacedByARealDivisionTheRightTheRestInWholeDegrees) {
    ExpectGroups<W_Spin_2>(WaveType::SPIN_2, 7, {{kLeft, 3, 120}, {kRight, 4, 90}});
    ExpectGroups<W_Spin_2>(WaveType::SPIN_2, 9, {{kLeft, 4, 90}, {kRight, 5, 72}});
    ExpectGroups<W_Spin_2>(WaveType::SPIN_2, 14, {{kLeft, 7, 360.0f / 7}, {kRight, 7, 51}});
    ExpectGroups<W_Spin_2>(WaveType::SPIN_2, 1, {{kRight, 1, 360}});
}

TEST(W_Spin_3, SideGroupsTakeAThirdEachByARealDivisionTheCentreTheRestInWholeDegrees) {
    ExpectGroups<W_Spin_3>(WaveType::SPIN_3, 2, {{kCentre, 2, 180}});
    ExpectGroups<W_Spin_3>(WaveType::SPIN_3, 9, {{kLeft, 3, 120}, {kRight, 3, 120}, {kCentre, 3, 120}});
    ExpectGroups<W_Spin_3>(WaveType::SPIN_3, 10, {{kLeft, 3, 120}, {kRight, 3, 120}, {kCentre, 4, 90}});
    ExpectGroups<W_Spin_3>(WaveType::SPIN_3, 21, {{kLeft, 7, 360.0f / 7}, {kRight, 7, 360.0f / 7}, {kCentre, 7, 51}});
}

TEST(W_Spin_2, TheGroupsOrbitTheirCentresAtThirtyDegreesASecond) {
    SpinWorld world;
    auto& wave = world.Start<W_Spin_2>(SpinWorld::Ducks(WaveType::SPIN_2, 6));
    ASSERT_TRUE(world.Until([&] { return wave.isSetup; }));
    world.host().Seconds(1.1);
    NormalEnemyBase& e = SpinWorld::Enemy(wave, 0);
    auto* state = dynamic_cast<Enemy_Controlled_Spin_3*>(e.controlled.get());
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->stage, Enemy_Controlled_Spin_3_Stage::IDLE);
    const eng::Vec2 c = state->waveData->centerPos;
    const eng::Vec2 from = SpinWorld::Pos(e) - c;
    world.host().Seconds(0.5);
    const eng::Vec2 to = SpinWorld::Pos(e) - c;
    EXPECT_NEAR(to.Length(), 1, 1e-4f);
    const float turned = std::atan2(eng::Vec2::Cross(from, to), eng::Vec2::Dot(from, to)) * eng::kRad2Deg;
    EXPECT_NEAR(turned, 15, 0.6f);  // counter-clockwise, give or take a frame
}

// The orders come every rof seconds, the first at once: left, right, a pause, left again. Each moves
// that group's target to overDistance beyond the player, on the line from the old target through the
// player; the centres make for their targets at moveSpeed.
TEST(W_Spin_2, ChargeOrdersGoLeftRightPauseEachEndingBeyondThePlayer) {
    SpinWorld world;
    const eng::Vec2 player{0.5f, -3};
    world.MovePlayer(player);
    auto& wave = world.Start<W_Spin_2>(SpinWorld::Ducks(WaveType::SPIN_2, 6));
    ASSERT_TRUE(world.Until([&] { return wave.isSetup; }));
    struct Order {
        double at;
        int which;  // 0 left, 1 right
        eng::Vec2 from, to;
    };
    std::vector<Order> orders;
    eng::Vec2 lastLeft = wave.leftMove, lastRight = wave.rightMove;
    EXPECT_EQ(lastLeft, kLeft);
    EXPECT_EQ(lastRight, kRight);
    const float step = wave.moveSpeed * static_cast<float>(world.frameTime());
    eng::Vec2 leftCentre = wave.left->centerPos;
    double completed = -1;
    bool arrived = false;  // the left centre reached its first target before its second order
    for (int f = 0; f < static_cast<int>(7.2 / world.frameTime()); ++f) {
        world.host().Frame();
        const double now = eng::Time::time();
        if (completed < 0 && wave.isCompleteSetting) completed = now;
        if (wave.leftMove != lastLeft) orders.push_back({now, 0, lastLeft, wave.leftMove});
        if (wave.rightMove != lastRight) orders.push_back({now, 1, lastRight, wave.rightMove});
        lastLeft = wave.leftMove;
        lastRight = wave.rightMove;
        EXPECT_LE(eng::Vec2::Distance(wave.left->centerPos, leftCentre), step + 1e-5f);
        leftCentre = wave.left->centerPos;
        if (orders.size() == 2 && leftCentre == orders[0].to) arrived = true;
    }
    // Orders at 0, 1.5, (a pause at 3.0), 4.5 after the set-up completes: left, right, left.
    ASSERT_EQ(orders.size(), 3u);
    const double frame = world.frameTime();
    EXPECT_LE(orders[0].at - completed, frame + 1e-9);
    EXPECT_NEAR(orders[1].at - orders[0].at, 1.5, 2 * frame);
    EXPECT_NEAR(orders[2].at - orders[0].at, 4.5, 4 * frame);  // a frame of float rounding per order
    EXPECT_EQ(orders[0].which, 0);
    EXPECT_EQ(orders[1].which, 1);
    EXPECT_EQ(orders[2].which, 0);
    for (const Order& o : orders) {
        EXPECT_NEAR(eng::Vec2::Distance(o.to, player), 1.5f, 1e-4f);
        const eng::Vec2 along = (player - o.from).Normalized(), beyond = (o.to - player).Normalized();
        EXPECT_NEAR(eng::Vec2::Dot(along, beyond), 1, 1e-4f);
    }
    EXPECT_EQ(orders[2].from, orders[0].to);
    EXPECT_TRUE(arrived);  // 4.5 s at 2 u/s covers the 7.4 units
}

// A player standing on the group's target leaves no direction to overshoot along: the charge ends on
// the player instead of flying off along a direction made of rounding noise.
TEST(W_Spin_2, AChargeFromThePlayersOwnPositionEndsOnThePlayer) {
    SpinWorld world;
    const eng::Vec2 player = kLeft + eng::Vec2{0.000005f, 0};
    world.MovePlayer(player);
    auto& wave = world.Start<W_Spin_2>(SpinWorld::Ducks(WaveType::SPIN_2, 6));
    ASSERT_TRUE(world.Until([&] { return wave.isCompleteSetting && wave.index == 1; }));
    EXPECT_EQ(wave.leftMove, player);
}

TEST(W_Spin_3, TheCycleChargesLeftRightAndCentreEveryTwoSecondsEndingBeyondThePlayer) {
    SpinWorld world;
    const eng::Vec2 player{-1, -3};
    world.MovePlayer(player);
    auto& wave = world.Start<W_Spin_3>(SpinWorld::Ducks(WaveType::SPIN_3, 9));
    EXPECT_FLOAT_EQ(wave.rof, 2);
    ASSERT_TRUE(world.Until([&] { return wave.isCompleteSetting && wave.index == 1; }));
    EXPECT_NEAR(eng::Vec2::Distance(wave.leftMove, player), 1.2f, 1e-4f);
    EXPECT_EQ(wave.centerMove, eng::Vec2{});
    const double frame = world.frameTime();
    double at = eng::Time::time();
    ASSERT_TRUE(world.Until([&] { return wave.index == 2; }));
    EXPECT_NEAR(eng::Time::time() - at, 2, 2 * frame);
    EXPECT_NEAR(eng::Vec2::Distance(wave.rightMove, player), 1.2f, 1e-4f);
    EXPECT_EQ(wave.centerMove, eng::Vec2{});
    at = eng::Time::time();
    ASSERT_TRUE(world.Until([&] { return wave.index == 0; }));
    EXPECT_NEAR(eng::Time::time() - at, 2, 2 * frame);
    EXPECT_NEAR(eng::Vec2::Distance(wave.centerMove, player), 1.2f, 1e-4f);
    world.host().Frame();
    EXPECT_NE(wave.center->centerPos, eng::Vec2{});  // on its way
}

}  // namespace

}  // namespace orbitwing
