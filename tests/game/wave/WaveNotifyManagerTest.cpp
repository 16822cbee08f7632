// The incoming-enemy markers: a pool of eight in rotation, one marker per distinct start point, a point
// off screen drawn 0.5 inside the edges, and the blink: off, on, every 0.25 s, hidden after 3 s.
#include <gtest/gtest.h>

#include "game/wave/W_ClearOut.h"
#include "game/wave/WaveNotifyManager.h"
#include "tests/game/wave/WaveWorld.h"

namespace orbitwing {

namespace {

using test::WaveWorld;

eng::Vec3 At(int i) { return WaveNotifyManager::ins().notifiers[static_cast<size_t>(i)]->transform().position(); }

TEST(WaveNotifyManager, MarkersComeFromAPoolOfEightInRotation) {
    WaveWorld world;
    WaveNotifyManager& markers = WaveNotifyManager::ins();
    ASSERT_EQ(markers.notifiers.size(), 8u);
    for (const auto& m : markers.notifiers) {
        EXPECT_FALSE(m->node().activeSelf());
        EXPECT_EQ(m->node().parent(), &markers.node());
    }
    std::vector<eng::Vec3> points;
    for (int i = 0; i < 9; ++i) points.push_back({-2.0f + 0.5f * i, 1, 0});
    markers.Notify(points);
    EXPECT_EQ(At(0), points[8]);  // the ninth point took the first marker again
    EXPECT_EQ(At(1), points[1]);
    EXPECT_EQ(At(7), points[7]);
    EXPECT_EQ(markers.index, 1);
}

TEST(WaveNotifyManager, APointOffScreenIsDrawnHalfAUnitInsideTheNearestEdges) {
    WaveWorld world;  // the view spans x -2.8125..2.8125, y -5..5
    struct Case {
        eng::Vec3 asked, drawn;
    };
    const Case cases[] = {
        {{-3.8f, 5.5f, 0}, {-2.3125f, 4.5f, 0}},
        {{3.6f, 1, 0}, {2.3125f, 1, 0}},
        {{0, 6.5f, 0}, {0, 4.5f, 0}},
        {{1, -9, 2}, {1, -4.5f, 2}},
        {{0.5f, 2, 0}, {0.5f, 2, 0}},
    };
    for (const Case& c : cases) {
        WaveNotifyManager::ins().SetNotifierAt(c.asked);
        const WaveNotifyManager& m = WaveNotifyManager::ins();
        const eng::Vec3 drawn = m.notifiers[static_cast<size_t>((m.index + 7) % 8)]->transform().position();
        EXPECT_FLOAT_EQ(drawn.x, c.drawn.x);
        EXPECT_FLOAT_EQ(drawn.y, c.drawn.y);
        EXPECT_FLOAT_EQ(drawn.z, c.drawn.z);
    }
}

TEST(WaveNotifier, BlinksOffAndOnEveryQuarterSecondThenHidesAfterThreeSeconds) {
    WaveWorld world(0.125);
    WaveNotifyManager::ins().SetNotifierAt({0, 0, 0});
    WaveNotifier& marker = *WaveNotifyManager::ins().notifiers[0];
    EXPECT_EQ(marker.c.a, 0);
    std::string blinks;
    for (int f = 0; f < 24; ++f) {
        world.host().Frame();
        blinks += marker.node().activeSelf() ? (marker.sr->color.a > 0 ? '1' : '0') : '-';
    }
    // 0.125 .. 3.0 s: off 0..0.25, on 0.25..0.5, ..., hidden on the frame that reaches 3 s.
    EXPECT_EQ(blinks, "01100110011001100110011-");
}

TEST(W_MoveTo, TwoEnemiesAtOnePointGiveOneMarkerAndNineDistinctPointsReuseTheFirst) {
    WaveWorld world;
    Wave_Data d;
    d.type = WaveType::CLEAR_OUT;
    for (int i = 0; i < 9; ++i) {
        d.paths.push_back(test::Segment(i + 1, {-2.0f + 0.5f * i, 4}, {0, 0}));
        d.followers.push_back(test::Follow({i + 1}, {0}));
        d.followers.push_back(test::Follow({i + 1}, {0.5f}));  // a second enemy from the same point
    }
    Wave* wave = world.Build(d);
    world.SetUpAndSpawn(*wave);
    int live = 0;
    for (const auto& m : WaveNotifyManager::ins().notifiers) live += m->node().activeSelf() ? 1 : 0;
    EXPECT_EQ(live, 8);
    EXPECT_EQ(At(0), (eng::Vec3{2, 4, 0}));   // the ninth point
    EXPECT_EQ(At(1), (eng::Vec3{-1.5f, 4, 0}));
    EXPECT_EQ(WaveNotifyManager::ins().index, 1);
}

}  // namespace

}  // namespace orbitwing
