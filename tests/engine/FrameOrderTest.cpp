// The fixed order of one frame: physics steps, updates, routines, engine hooks, late updates, end of frame,
// deferred destroys.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

std::vector<std::string> gOrder;

class Probe : public eng::Behaviour {
public:
    void OnStart() override {
        gOrder.push_back("start");
        StartRoutine(Frames());
        StartRoutine(EndOfFrames());
        StartRoutine(Steps());
    }
    void OnFixedUpdate() override { gOrder.push_back("fixed"); }
    void OnUpdate() override { gOrder.push_back("update"); }
    void OnLateUpdate() override { gOrder.push_back("late"); }
    void OnDestroy() override { gOrder.push_back("destroy"); }
    eng::Routine Frames() {
        for (;;) {
            co_await eng::wait::NextFrame{};
            gOrder.push_back("routine");
        }
    }
    eng::Routine EndOfFrames() {
        for (;;) {
            co_await eng::wait::EndOfFrame{};
            gOrder.push_back("endOfFrame");
        }
    }
    eng::Routine Steps() {
        for (;;) {
            co_await eng::wait::PhysicsStep{};
            gOrder.push_back("stepRoutine");
        }
    }
};

TEST(FrameOrder, PhasesRunInTheFixedOrder) {
    // 1/40 s frames: the first frame has one 0.02 s physics step due.
    eng::test::Host host({.frameTime = 1.0 / 40});
    auto& engine = host.engine();
    engine.AddFrameHook(eng::FramePhase::AfterRoutines, [] { gOrder.push_back("tweens"); });
    engine.AddFrameHook(eng::FramePhase::Animation, [] { gOrder.push_back("animation"); });
    engine.AddFrameHook(eng::FramePhase::AfterFrame, [] { gOrder.push_back("afterFrame"); });
    auto& probe = eng::Node::Create("p").AddComponent<Probe>();
    gOrder.clear();
    host.Frame();
    EXPECT_EQ(gOrder, (std::vector<std::string>{"start", "fixed", "stepRoutine", "update", "tweens", "animation",
                                                "late", "endOfFrame", "afterFrame"}));
    gOrder.clear();
    eng::Destroy(probe.node());
    host.Frame();
    EXPECT_EQ(gOrder, (std::vector<std::string>{"tweens", "animation", "destroy", "afterFrame"}));
}

TEST(FrameOrder, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
    struct Counter : eng::Behaviour {
        int steps = 0;
        void OnFixedUpdate() override {
            ++steps;
            EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.02f);
        }
    };
    eng::test::Host host;
    auto& c = eng::Node::Create("c").AddComponent<Counter>();
    host.Seconds(1.0);
    EXPECT_EQ(c.steps, 50);
    eng::Time::setTimeScale(0);
    host.Seconds(1.0);
    EXPECT_EQ(c.steps, 50);
}

TEST(FrameOrder, LongFramesAreClampedButRealTimeIsNot) {
    eng::test::Host host({.frameTime = 1.0});
    host.Frame();
    EXPECT_NEAR(eng::Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(eng::Time::realtimeSinceStartup(), 1.0);
}

}  // namespace

#include "engine/app/WallClock.h"
#include "engine/backend/headless/FakeWallClock.h"

namespace {

TEST(WallClock, GameReadsTheClockTheHostSets) {
    eng::test::Host host({.wallClockUnix = 1797465600 + 17 * 3600, .utcOffsetSeconds = 7 * 3600});
    // 17:00 UTC on the 17th is already the 18th at +07:00.
    EXPECT_EQ(eng::WallClock::Today().ToIso8601(), "2026-12-18T00:00:00+07:00");
    host.wallClock().Advance(3600);
    EXPECT_EQ(eng::WallClock::UnixNow(), 1797465600 + 18 * 3600);
}

}  // namespace
