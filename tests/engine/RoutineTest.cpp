// Timed routines: waits on each clock, nesting, and lifetimes tied to their owner.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

// Each coroutine logs after its wait ends, so the contents and length of log show which waits
// finished and in what order.
class Runner : public eng::Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;

    eng::Routine WaitScaled(double s) {
        co_await eng::wait::Seconds{s};
        log.push_back("scaled");
    }
    eng::Routine WaitReal(double s) {
        co_await eng::wait::Realtime{s};
        log.push_back("real");
    }
    eng::Routine Child() {
        log.push_back("child-begin");
        co_await eng::wait::NextFrame{};
        log.push_back("child-end");
    }
    eng::Routine Parent() {
        log.push_back("parent-begin");
        co_await Child();
        log.push_back("parent-end");
    }
    // The predicate reads flag through this each time it is asked, so a test can end the wait by
    // setting the member from outside.
    eng::Routine WaitFlag() {
        co_await eng::wait::Until{[this] { return flag; }};
        log.push_back("flag");
    }
    // This has no exit of its own, so it ends only when something stops it. The number of ticks
    // equals the number of times it was resumed, which tests use to count the frames it lived
    // through.
    eng::Routine Forever() {
        for (;;) {
            co_await eng::wait::NextFrame{};
            log.push_back("tick");
        }
    }
    eng::Routine SwitchSelfOff() {
        co_await eng::wait::NextFrame{};
        node().SetActive(false);
        log.push_back("after-off");  // the rest of this step still runs
        co_await eng::wait::NextFrame{};
        log.push_back("never");
    }
};

TEST(Routine, RunsToFirstWaitInsideStartRoutine) {
    eng::test::Host host;
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    r.StartRoutine(r.Parent());
    // Both entries are present before any frame has run: StartRoutine steps into Parent, and
    // awaiting Child runs that straight on to its own first wait.
    EXPECT_EQ(r.log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    host.Frame();
    // One frame is enough for both levels. The end of Child resumes Parent in the same frame, so
    // nesting adds no extra frame of delay.
    EXPECT_EQ(r.log.back(), "parent-end");
    EXPECT_EQ(eng::RoutineScheduler::Current().liveCount(), 0u);
}

TEST(Routine, AtTimeScaleZeroRealWaitEndsAndScaledWaitDoesNot) {
    eng::test::Host host;
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    eng::Time::setTimeScale(0);
    r.StartRoutine(r.WaitScaled(1));
    r.StartRoutine(r.WaitReal(1));
    host.Seconds(1.5);
    EXPECT_EQ(r.log, (std::vector<std::string>{"real"}));
    eng::Time::setTimeScale(1);
    // No scaled time passed during the first 1.5 s, so the wait still needs its full second. The
    // extra 0.1 s leaves room for frame steps that do not land exactly on it.
    host.Seconds(1.1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routine, SecondsWaitEndsWithinAFrameOfItsTime) {
    // A step of 1/64 is exact in binary, so the frame times add up without rounding error. After
    // 31 frames the clock is at 0.484375 s, just short of the wait, and the 32nd reaches 0.5 s
    // exactly.
    eng::test::Host host({.frameTime = 1.0 / 64});
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    r.StartRoutine(r.WaitScaled(0.5));
    host.Frame(31);
    EXPECT_TRUE(r.log.empty());
    host.Frame(1);  // 32 frames of 1/64 s is exactly 0.5 s
    EXPECT_EQ(r.log.size(), 1u);
}

TEST(Routine, ConditionIsCheckedEachFrame) {
    eng::test::Host host;
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    r.StartRoutine(r.WaitFlag());
    host.Frame(5);
    EXPECT_TRUE(r.log.empty());
    r.flag = true;
    host.Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"flag"}));
}

TEST(Routine, EndsWhenOwnerIsDeactivatedOrDestroyedButNotWhenDisabled) {
    eng::test::Host host;
    auto& a = eng::Node::Create("a").AddComponent<Runner>();
    auto& b = eng::Node::Create("b").AddComponent<Runner>();
    auto& c = eng::Node::Create("c").AddComponent<Runner>();
    a.StartRoutine(a.Forever());
    b.StartRoutine(b.Forever());
    c.StartRoutine(c.Forever());
    host.Frame();
    c.setEnabled(false);
    a.node().SetActive(false);
    eng::Destroy(b.node());
    host.Frame(3);
    a.node().SetActive(true);  // reactivation does not bring a routine back
    host.Frame(2);
    // The single tick comes from the frame before a was switched off. For c the count is 1 + 3 + 2
    // = 6, since disabling the component does not pause its routine. The one left alive at the end
    // is c's, and b's log is not read because its node is destroyed.
    EXPECT_EQ(a.log.size(), 1u);
    EXPECT_EQ(c.log.size(), 6u);
    EXPECT_EQ(eng::RoutineScheduler::Current().liveCount(), 1u);
}

TEST(Routine, OwnerSwitchedOffByItsOwnRoutineStopsAtTheNextWait) {
    eng::test::Host host;
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    r.StartRoutine(r.SwitchSelfOff());
    // Four frames are more than the routine would need to reach its last line, so the missing
    // "never" shows it was ended and is not just late.
    host.Frame(4);
    EXPECT_EQ(r.log, (std::vector<std::string>{"after-off"}));
    EXPECT_EQ(eng::RoutineScheduler::Current().liveCount(), 0u);
}

TEST(Routine, StopRoutineEndsOnlyThatRoutine) {
    eng::test::Host host;
    auto& r = eng::Node::Create("r").AddComponent<Runner>();
    auto h = r.StartRoutine(r.Forever());
    r.StartRoutine(r.WaitScaled(0.1));
    // The routine is stopped while it is still parked at its first wait, before any frame, so it
    // logs no tick at all. The other routine on the same owner must still finish.
    r.StopRoutine(h);
    r.StopRoutine(h);  // a stale handle does nothing
    host.Seconds(0.2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"scaled"}));
}

TEST(Routine, StartOnInactiveObjectDoesNothing) {
    eng::test::Host host;
    auto& n = eng::Node::Create("r");
    auto& r = n.AddComponent<Runner>();
    n.SetActive(false);
    // Parent logs in its first step, so the empty log shows that the body never began, and the
    // returned handle tests false.
    EXPECT_FALSE(r.StartRoutine(r.Parent()));
    EXPECT_TRUE(r.log.empty());
}

}  // namespace
