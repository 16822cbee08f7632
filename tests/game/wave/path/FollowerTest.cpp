// Path segments and the follower that moves an enemy along its chain: waits, carry-over, loops, long
// frames, the exact end point, and the degenerate inputs (empty chains, zero-length segments).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/wave/path/FP_Bezier.h"
#include "game/wave/path/FP_Linear.h"
#include "game/wave/path/Follower.h"

namespace orbitwing {

namespace {

MP_Path_Data Line(int id, eng::Vec2 a, eng::Vec2 b) { return {id, a, b, {}, MP_Path_Type::LINEAR}; }
MP_Path_Data Curve(int id, eng::Vec2 a, eng::Vec2 c, eng::Vec2 b) { return {id, a, b, c, MP_Path_Type::BEZIER}; }

std::map<int, MP_Path_Data> Dic(const std::vector<MP_Path_Data>& segments) {
    std::map<int, MP_Path_Data> dic;
    for (const MP_Path_Data& s : segments) dic[s.id] = s;
    return dic;
}

eng::Vec2 Pos(const Follower& f) { return f.transform().position().xy(); }

#define EXPECT_AT(follower, X, Y)                    \
    do {                                             \
        EXPECT_NEAR(Pos(follower).x, (X), 1e-4f);    \
        EXPECT_NEAR(Pos(follower).y, (Y), 1e-4f);    \
    } while (0)

eng::test::HostOptions Frames(double seconds) {
    eng::test::HostOptions o;
    o.frameTime = seconds;
    return o;
}

TEST(Follower_Path, SegmentsGivePointsByDistance) {
    const FP_Linear line(Line(1, {0, 0}, {3, 4}), 0.5f);
    EXPECT_FLOAT_EQ(line.Length(), 5);
    EXPECT_FLOAT_EQ(line.delay, 0.5f);
    EXPECT_EQ(line.GetPosByTraveled(-1), (eng::Vec2{0, 0}));   // clamped at both ends
    EXPECT_EQ(line.GetPosByTraveled(2.5f), (eng::Vec2{1.5f, 2}));
    EXPECT_EQ(line.GetPosByTraveled(9), (eng::Vec2{3, 4}));

    // A control point on the chord's middle makes a straight curve: ten chords measure it exactly.
    const FP_Bezier straight(Curve(2, {0, 0}, {2, 0}, {4, 0}), 0);
    EXPECT_NEAR(straight.Length(), 4, 1e-5f);
    // A bent one: the length is the sum of ten chords, a little under the true arc.
    const FP_Bezier bent(Curve(3, {-1, 0}, {0, 2}, {1, 0}), 0);
    float chords = 0;
    for (int i = 1; i <= 10; ++i) chords += eng::Vec2::Distance(bent.PointAt((i - 1) / 10.0f), bent.PointAt(i / 10.0f));
    EXPECT_NEAR(bent.Length(), chords, 1e-5f);
    EXPECT_NEAR(bent.GetPosByTraveled(bent.Length() / 2).y, 1, 1e-5f);  // B(0.5) = a/4 + c/2 + b/4
    EXPECT_EQ(bent.GetStartPos(), (eng::Vec2{-1, 0}));
    EXPECT_EQ(bent.GetEndPos(), (eng::Vec2{1, 0}));
    // Not clamped: past the end the curve carries on.
    EXPECT_LT(bent.GetPosByTraveled(bent.Length() * 1.2f).y, 0);
}

TEST(Follower_Path, AZeroLengthSegmentStaysOnItsStartInsteadOfNaN) {
    const FP_Linear point(Line(1, {1, 2}, {1, 2}), 1);
    const FP_Bezier dot(Curve(2, {1, 2}, {1, 2}, {1, 2}), 1);
    for (float d : {0.0f, 0.5f, 3.0f}) {
        EXPECT_EQ(point.GetPosByTraveled(d), (eng::Vec2{1, 2}));
        EXPECT_EQ(dot.GetPosByTraveled(d), (eng::Vec2{1, 2}));
    }
}

// Delays {1.0, 0.5}, speed 3, frames of 1/8 s: hidden and still for the first second, then along
// segment 1, across its end with 0.125 carried, a 0.5 s wait already 0.125 up segment 2, then on to b.
TEST(Follower, WaitsBeforeEachSegmentAndCarriesTheExcessAcross) {
    eng::test::Host host(Frames(0.125));
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    const auto dic = Dic({Line(1, {0, 0}, {1, 0}), Line(2, {1, 0}, {1, 2})});
    f.Setup({1, 3, false, {1, 2}, {1.0f, 0.5f}}, dic);
    EXPECT_AT(f, 0, 0);
    int shown = 0;
    double shownAt = -1;
    f.StartFollow([&] {
        ++shown;
        shownAt = eng::Time::time();
    });
    EXPECT_TRUE(f.IsFollow());
    host.Frame(8);  // 8 x 0.125 = the 1 s wait
    EXPECT_EQ(shown, 0);
    EXPECT_AT(f, 0, 0);
    host.Frame();
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(shownAt, 9 * 0.125, 1e-6);
    EXPECT_AT(f, 0.375f, 0);
    host.Frame(2);  // 1.125 along segment 1: over its end by 0.125
    EXPECT_EQ(f.index, 1);
    EXPECT_AT(f, 1, 0.125f);
    for (int i = 0; i < 4; ++i) {  // the 0.5 s wait, in place
        host.Frame();
        EXPECT_AT(f, 1, 0.125f);
    }
    host.Frame();
    EXPECT_AT(f, 1, 0.5f);
    host.Frame(3);
    EXPECT_TRUE(f.IsFollow());
    host.Frame();
    EXPECT_FALSE(f.IsFollow());
    EXPECT_EQ(Pos(f), (eng::Vec2{1, 2}));
    EXPECT_EQ(shown, 1);
}

TEST(Follower, ANonLoopingChainEndsExactlyOnTheLastEndPoint) {
    eng::test::Host host(Frames(0.1));
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    // A curve whose last frame would overshoot far past b (unclamped), and a line with an odd length.
    const auto dic = Dic({Curve(1, {-3.8f, 5.5f}, {0, -1}, {0.7f, 2.8f}), Line(2, {0.3f, 6.5f}, {-3.8f, 5.5f})});
    f.Setup({1, 4.7f, false, {2, 1}, {0, 0}}, dic);
    f.StartFollow({});
    ASSERT_TRUE(host.Until([&] { return !f.IsFollow(); }, 1000));
    EXPECT_EQ(Pos(f), (eng::Vec2{0.7f, 2.8f}));
    host.Frame(5);
    EXPECT_EQ(Pos(f), (eng::Vec2{0.7f, 2.8f}));  // and stays there
}

TEST(Follower, ALoopingChainWaitsItsFirstDelayOnlyOnTheFirstLap) {
    eng::test::Host host(Frames(0.125));
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    const auto dic = Dic({Line(1, {0, 0}, {1, 0}), Line(2, {1, 0}, {0, 0})});
    f.Setup({1, 4, true, {1, 2}, {0.5f, 0}}, dic);
    f.StartFollow({});
    host.Frame(4);  // the opening wait
    EXPECT_AT(f, 0, 0);
    host.Frame(2);  // 2 frames at 0.5 a frame: segment 1, then segment 2 from its start
    EXPECT_EQ(f.index, 1);
    EXPECT_AT(f, 1, 0);
    host.Frame(2);  // back at the start: lap two begins at once
    EXPECT_EQ(f.index, 0);
    EXPECT_AT(f, 0, 0);
    EXPECT_FLOAT_EQ(f.paths[0]->delay, 0);
    host.Frame();
    EXPECT_AT(f, 0.5f, 0);
    host.Seconds(10);
    EXPECT_TRUE(f.IsFollow());  // never ends
}

// The longest frame the engine makes (1/3 s) at a speed that covers many segments in one frame: every
// frame crosses one segment end and no more, so each segment and its wait is still visited in turn.
TEST(Follower, ALongFrameCarriesIntoTheNextSegmentButNeverSkipsIt) {
    eng::test::Host host(Frames(1.0 / 3.0));
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    const auto dic = Dic({Line(1, {0, 0}, {1, 0}), Line(2, {1, 0}, {1, 1}), Line(3, {1, 1}, {0, 1})});
    f.Setup({1, 30, false, {1, 2, 3}, {0, 0, 0}}, dic);
    f.StartFollow({});
    host.Frame();
    EXPECT_EQ(f.index, 1);
    EXPECT_AT(f, 1, 1);  // 9 units carried into segment 2, clamped on its end
    host.Frame();
    EXPECT_EQ(f.index, 2);
    EXPECT_TRUE(f.IsFollow());
    host.Frame();
    EXPECT_FALSE(f.IsFollow());
    EXPECT_EQ(Pos(f), (eng::Vec2{0, 1}));
}

TEST(Follower, AnEmptyChainWaitsAboveTheViewAndNeverFollows) {
    eng::test::Host host;
    eng::LogCapture log;
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    f.Setup({1, 4, false, {}, {}}, {});
    EXPECT_EQ(Pos(f), (eng::Vec2{0, 10}));  // one view height up
    bool shown = false;
    f.StartFollow([&] { shown = true; });
    EXPECT_TRUE(log.Contains("No Path To Follow"));
    EXPECT_FALSE(f.IsFollow());
    host.Frame(10);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Pos(f), (eng::Vec2{0, 10}));
}

TEST(Follower, ASegmentTheWaveLacksIsSkippedAndNamed) {
    eng::test::Host host(Frames(0.125));
    eng::LogCapture log;
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    f.Setup({7, 8, false, {5, 1}, {0, 0}}, Dic({Line(1, {0, 0}, {0, 1})}));
    EXPECT_TRUE(log.Contains("Enemy 7 names path 5, which its wave does not have; the segment is skipped"));
    ASSERT_EQ(f.paths.size(), 1u);
    f.StartFollow({});
    host.Frame(2);
    EXPECT_FALSE(f.IsFollow());
    EXPECT_EQ(Pos(f), (eng::Vec2{0, 1}));
}

TEST(Follower, AHoldSegmentOfZeroLengthIsPassedWithoutNaN) {
    eng::test::Host host(Frames(0.125));
    Follower& f = eng::Node::Create("Duck").AddComponent<Follower>();
    const auto dic = Dic({Line(1, {0, 0}, {0, 1}), Line(2, {0, 1}, {0, 1}), Curve(3, {0, 1}, {0, 1}, {0, 1}),
                          Line(4, {0, 1}, {1, 1})});
    f.Setup({1, 4, false, {1, 2, 3, 4}, {0, 0.25f, 0, 0}}, dic);
    f.StartFollow({});
    for (int i = 0; i < 20; ++i) {
        host.Frame();
        ASSERT_TRUE(std::isfinite(Pos(f).x) && std::isfinite(Pos(f).y)) << "frame " << i;
    }
    EXPECT_FALSE(f.IsFollow());
    EXPECT_EQ(Pos(f), (eng::Vec2{1, 1}));
}

}  // namespace

}  // namespace orbitwing
