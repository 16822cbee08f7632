// Tweens: both clocks at time scale 0, loops, the frame completion arrives in, kills and targets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
namespace Tweens = eng::Tweens;

// A float with a tween on it; frames run at 1/60 s, so 0.5 s is 30 frames.
struct TweenFixture : ::testing::Test {
    eng::test::Host host;
    float value = 0;
    // Takes no start value, since the tween reads it through the getter. With linear easing the
    // value covers the same share of the way as the time does, which keeps the expected numbers
    // below simple.
    eng::TweenHandle Linear(float to, float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, seconds).ease(Ease::Linear);
    }
};

// The first 15 frames are 0.25 s of a 0.5 s tween: the real-time one gets halfway while the scaled
// one gets no time at all. After the scale returns to 1, the scaled one needs the next 15 frames
// to reach its own half.
TEST_F(TweenFixture, RealTimeTweenRunsAtTimeScaleZeroAndScaledOneStops) {
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f).ease(Ease::Linear);
    Linear(1, 0.5f).realTime();
    eng::Time::setTimeScale(0);
    host.Frame(15);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    eng::Time::setTimeScale(1);
    host.Frame(15);
    EXPECT_NEAR(scaled, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenFixture, StartValueIsReadOnTheFirstUpdate) {
    auto tween = Linear(10, 1);
    value = 4;  // changed after the tween was made, before its first step
    host.Frame(30);
    // Halfway from 4 to 10 is 7. A start read when the tween was made would give 5.
    EXPECT_NEAR(value, 7, 1e-3);
    EXPECT_TRUE(tween.active());
}

TEST_F(TweenFixture, CompletionRunsInTheTweenStepOfTheFrameTheEndValueIsApplied) {
    std::vector<float> seenAtCompletion;
    uint64_t completedInFrame = 0;
    auto tween = Linear(1, 0.5f).onComplete([&] {
        // The setter has run by now, so a completion callback can rely on seeing the end value.
        seenAtCompletion.push_back(value);
        completedInFrame = eng::Time::frameCount();
    });
    host.Frame(29);
    EXPECT_TRUE(seenAtCompletion.empty());
    EXPECT_LT(value, 1);
    host.Frame();
    ASSERT_EQ(seenAtCompletion.size(), 1u);
    EXPECT_FLOAT_EQ(seenAtCompletion[0], 1);
    EXPECT_EQ(completedInFrame, 29u);  // the 30th frame, counted from 0
    EXPECT_FALSE(tween.active());
    // More frames must not call the completion a second time.
    host.Frame(5);
    EXPECT_EQ(seenAtCompletion.size(), 1u);
}

// The count is of single trips, so 2 means once there and once back: 1 after 30 frames, 0.5 on the
// way back after 45, and 0 with the completion after 60.
TEST_F(TweenFixture, YoyoGoesThereAndBackAndEndsWhereItBeganOnEvenCounts) {
    bool done = false;
    Linear(1, 0.5f).loops(2, LoopType::Yoyo).onComplete([&] { done = true; });
    host.Frame(30);
    EXPECT_NEAR(value, 1, 1e-4);
    host.Frame(15);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_FALSE(done);
    host.Frame(15);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 0);
}

// Completion belongs to the whole tween, not to each cycle: three cycles of 30 frames call it
// once. The last cycle ends on the end value instead of jumping back to the start.
TEST_F(TweenFixture, RestartLoopsBeginAgainFromTheStart) {
    int completions = 0;
    Linear(1, 0.5f).loops(3).onComplete([&] { ++completions; });
    host.Frame(45);
    EXPECT_NEAR(value, 0.5f, 1e-3);  // halfway through the second cycle
    host.Frame(45);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenFixture, InfiniteYoyoNeverCompletes) {
    bool done = false;
    // A count of -1 loops without end.
    auto tween = Linear(1, 0.5f).loops(-1, LoopType::Yoyo).onComplete([&] { done = true; });
    // Each bound begins at the opposite end, so the tween itself has to reach both extremes.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 600; ++i) {
        host.Frame();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween.active());
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    host.Frame(15);  // 600 frames = 20 cycles: back at the start, now halfway out again
    EXPECT_NEAR(value, 0.5f, 1e-3);
}

// Kill without an argument applies nothing more: the value stays at about 0.5, where 30 of 60
// frames had brought it, and the completion is not called.
TEST_F(TweenFixture, KillWithoutCompletionStopsWhereItIs) {
    bool done = false;
    auto tween = Linear(1, 1).onComplete([&] { done = true; });
    host.Frame(30);
    tween.Kill();
    float stopped = value;
    host.Frame(60);
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tween.active());
    tween.Kill(true);  // a dead tween ignores everything
    EXPECT_FALSE(done);
}

TEST_F(TweenFixture, KillWithCompletionAppliesTheEndValueAndCompletesAtOnce) {
    bool done = false;
    auto tween = Linear(1, 1).onComplete([&] { done = true; });
    // No frame runs in this test, so both the end value and the completion must come from inside
    // this call.
    tween.Kill(true);  // before its first update: the start is read, then the end applied
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween.active());
}

// The tween belongs to the node whose transform it moves, and ends with it. The 60 frames after
// the destruction exceed what was left of its second, so a survivor would have shown itself by
// completing.
TEST_F(TweenFixture, DestroyingTheTargetKillsTheTweenWithoutCompletion) {
    auto& node = eng::Node::Create("arrow");
    bool done = false;
    auto tween = Tweens::LocalMoveX(node.transform(), 5, 1).onComplete([&] { done = true; });
    host.Frame(10);
    eng::Destroy(node);
    host.Frame(60);
    EXPECT_FALSE(tween.active());
    EXPECT_FALSE(done);
    // The manager has let go of the tween too; it is not just the handle that reports it dead.
    EXPECT_EQ(eng::TweenManager::Current().liveCount(), 0);
}

// Both nodes are halfway when the kills come. The first jumps to 2 and completes within the call.
// The second stays where it is, although the 60 frames that follow would have been enough to bring
// it to 2.
TEST_F(TweenFixture, KillTargetEndsOnlyThatObjectsTweens) {
    auto& a = eng::Node::Create("a");
    auto& b = eng::Node::Create("b");
    int doneA = 0, doneB = 0;
    Tweens::LocalMoveX(a.transform(), 2, 1).onComplete([&] { ++doneA; });
    Tweens::LocalMoveX(b.transform(), 2, 1).onComplete([&] { ++doneB; });
    host.Frame(30);
    Tweens::KillTarget(a, true);
    EXPECT_EQ(doneA, 1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 2);
    Tweens::KillTarget(b, false);
    host.Frame(60);
    EXPECT_EQ(doneB, 0);
    EXPECT_LT(b.transform().localPosition().x, 2);
}

// The new tween is made in the middle of the tween step of frame 30, and that same step must not
// advance it. It then needs 30 full frames of its own, so a chain loses or gains no time at the
// joint.
TEST_F(TweenFixture, TweenStartedByACompletionFirstMovesInTheNextFrame) {
    float second = 0;
    eng::TweenHandle chained;
    Linear(1, 0.5f).onComplete([&] {
        chained = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.5f).ease(Ease::Linear);
    });
    host.Frame(30);
    EXPECT_TRUE(chained.active());
    EXPECT_FLOAT_EQ(second, 0);
    host.Frame(30);
    EXPECT_FLOAT_EQ(second, 1);
}

// The killed tween's slot is free for the second one to take, so a handle must be able to tell its
// own tween from a later one in the same place. Killing with completion makes a mix-up visible: it
// would set `other` to 1, and no frame runs here that could do so otherwise.
TEST_F(TweenFixture, HandleOfAReusedSlotDoesNotReachTheNewTween) {
    auto first = Linear(1, 0.1f);
    first.Kill();
    float other = 0;
    auto second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    first.Kill(true);
    EXPECT_TRUE(second.active());
    EXPECT_FLOAT_EQ(other, 0);
}

// The setter kills its own tween while that tween is being applied, once from a direct Kill and
// once from within the frame's tween step. In both cases the kill without completion wins: the
// completion stays uncalled and nothing is left in the manager.
TEST_F(TweenFixture, TweenKilledFromItsOwnSetterStopsCleanlyInAndOutOfTheStep) {
    auto& node = eng::Node::Create("panel");
    int completions = 0;
    auto selfKilling = [&] {
        return Tweens::To([&] { return value; },
                          [&](float v) {
                              value = v;
                              // Finds this tween through the target set below, and ends it before
                              // the code that called the setter has finished with it.
                              Tweens::KillTarget(node, false);
                          },
                          1, 1)
            .target(node)
            .onComplete([&] { ++completions; });
    };
    auto outside = selfKilling();
    outside.Kill(true);
    EXPECT_FALSE(outside.active());
    auto inside = selfKilling();
    host.Frame(2);
    EXPECT_FALSE(inside.active());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(eng::TweenManager::Current().liveCount(), 0);
}

TEST_F(TweenFixture, RotateZThroughFullTurnsOrTheShortWay) {
    auto& wheel = eng::Node::Create("wheel");
    wheel.transform().SetLocalRotationZ(10);
    float turned = 0, last = 10;
    // With true the target is taken as written, full turns included: from 10 to 3690 is 3680
    // degrees.
    Tweens::RotateZ(wheel.transform(), 3600 + 90, 4, true).ease(Ease::OutCubic);
    for (int i = 0; i < 240; ++i) {
        host.Frame();
        float now = wheel.transform().localRotationZ();
        // The angle read back may wrap, so the turn is summed from the frames' changes, each
        // brought to within 180 degrees either way. That holds while no frame turns further; the
        // fastest, the first, turns about 46.
        turned += std::remainder(now - last, 360.0f);  // frames turn far less than half a turn
        last = now;
    }
    EXPECT_NEAR(turned, 3600 + 80, 1e-2);
    EXPECT_NEAR(wheel.transform().localRotationZ(), 90, 1e-3);

    auto& dial = eng::Node::Create("dial");
    dial.transform().SetLocalRotationZ(170);
    // With false the nearer way is taken: from 170 up by 20 degrees, not down by 340. Halfway is
    // 180, which may read as -180, hence the absolute value below.
    Tweens::RotateZ(dial.transform(), -170, 1, false).ease(Ease::Linear);
    host.Frame(30);
    EXPECT_NEAR(std::fabs(dial.transform().localRotationZ()), 180, 1e-2);  // through 180, not through 0
}

// OutBack runs past its end before settling, which an alpha must not do. The peak is recorded in
// the setter, so it covers the values applied on the way and not just the last one.
TEST_F(TweenFixture, FadeStaysWithinZeroAndOneWhateverTheEase) {
    float alpha = 0.2f;
    float highest = 0;
    Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; highest = std::max(highest, a); }, 1, 0.5f)
        .ease(Ease::OutBack);
    host.Frame(30);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_LE(highest, 1);
}

TEST(Ease, CurvesRunFromZeroToOne) {
    const Ease all[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine,
                        Ease::OutBack};
    for (Ease e : all) {
        EXPECT_NEAR(eng::ApplyEase(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(eng::ApplyEase(e, 1), 1, 1e-6) << static_cast<int>(e);
    }
    struct Case { Ease ease; float half; };
    // At half time InQuad gives 0.5 squared, 0.25, and OutQuad the mirror image, 1 - 0.25.
    // OutCubic gives 1 - 0.125 = 0.875.
    const Case halves[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                           {Ease::InOutQuad, 0.5f}, {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f}};
    for (const Case& c : halves) EXPECT_NEAR(eng::ApplyEase(c.ease, 0.5f), c.half, 1e-6) << static_cast<int>(c.ease);
    EXPECT_GT(eng::ApplyEase(Ease::OutBack, 0.8f), 1);  // overshoots before settling
}

TEST_F(TweenFixture, CustomEaseShapesTheValue) {
    // The function gets the share of time passed and returns the share of the way. Frame 29 is at
    // 29/60, still below the jump, and frame 31 is past it. Frame 30 falls right on 0.5, where
    // rounding could decide, so it is not checked.
    Linear(1, 1).ease(Ease::Custom, [](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    host.Frame(29);
    EXPECT_FLOAT_EQ(value, 0);
    host.Frame(2);
    EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
