// Child routines: an attack written as the sequence the player sees, and children ending with the
// routine body that started them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

// A boss attack: a wind-up, a sweep of shots fired while drifting sideways, then a rest.
class SweepAttack : public eng::Behaviour {
public:
    double chargeTime = 0.5, sweepTime = 1.0, sweepEvery = 0.25, driftTime = 1.25, restTime = 0.5;
    float driftSpeed = 2;  // units per second
    std::vector<std::string> log;
    std::vector<float> shotX;  // where the boss was at each shot
    double driftEndedAt = -1, restStartedAt = -1, doneAt = -1;

    eng::Routine Run() {
        log.push_back("charge");
        co_await eng::wait::Seconds{chargeTime};
        auto drift = StartChild(DriftSideways(driftTime));  // moves while the loop below fires
        for (double t = 0; t < sweepTime - 1e-9; t += sweepEvery) {
            Fire();
            co_await eng::wait::Seconds{sweepEvery};
        }
        co_await drift;
        restStartedAt = eng::Time::time();
        log.push_back("rest");
        co_await eng::wait::Seconds{restTime};
        doneAt = eng::Time::time();
        log.push_back("done");
    }

private:
    eng::Routine DriftSideways(double seconds) {
        log.push_back("drift");
        for (double elapsed = 0; elapsed < seconds - 1e-9; elapsed += eng::Time::deltaTime()) {
            co_await eng::wait::NextFrame{};
            eng::Vec3 p = transform().localPosition();
            transform().SetLocalPosition({p.x + driftSpeed * eng::Time::deltaTime(), p.y, p.z});
        }
        driftEndedAt = eng::Time::time();
        log.push_back("drift-end");
    }
    void Fire() {
        log.push_back("fire");
        shotX.push_back(transform().localPosition().x);
    }
};

TEST(ChildRoutine, AnAttackChargesThenFiresASweepWhileMovingThenWaitsForTheMoveAndRests) {
    eng::test::Host host({.frameTime = 1.0 / 64});  // the attack's times fall on whole frames
    auto& boss = eng::Node::Create("Boss").AddComponent<SweepAttack>();
    boss.StartRoutine(boss.Run());
    host.Seconds(3);

    EXPECT_EQ(boss.log, (std::vector<std::string>{"charge", "drift", "fire", "fire", "fire", "fire", "drift-end",
                                                  "rest", "done"}));
    ASSERT_EQ(boss.shotX.size(), 4u);
    EXPECT_FLOAT_EQ(boss.shotX[0], 0);  // the first shot leaves as the drift starts
    for (size_t i = 1; i < boss.shotX.size(); ++i) EXPECT_GT(boss.shotX[i], boss.shotX[i - 1] + 0.4f);  // ~0.5 apart
    EXPECT_NEAR(boss.transform().localPosition().x, 2.5f, 1e-4);  // 1.25 s at 2 units/s
    EXPECT_DOUBLE_EQ(boss.driftEndedAt, 1.75);    // the sweep ended at 1.5; the attack waited for the move
    EXPECT_DOUBLE_EQ(boss.restStartedAt, 1.75);   // and went on in the frame the move ended
    EXPECT_DOUBLE_EQ(boss.doneAt, 2.25);
    EXPECT_EQ(eng::RoutineScheduler::Current().liveCount(), 0u);
}

// Routines whose children outlive them unless they end together.
class Parent : public eng::Behaviour {
public:
    int ticks = 0;           // frames the child ran after its start
    bool outerGoesOn = false;
    eng::ChildRoutine child;

    eng::Routine Ticker() {
        for (;;) {
            co_await eng::wait::NextFrame{};
            ++ticks;
        }
    }
    eng::Routine LeavesWithoutWaiting() {
        child = StartChild(Ticker());
        co_await eng::wait::Seconds{0.1};
    }
    eng::Routine Phase() {
        child = StartChild(Ticker());
        co_await eng::wait::Seconds{0.1};
    }
    eng::Routine PhaseThenMore() {
        co_await Phase();  // the child started inside Phase ends when Phase returns
        outerGoesOn = true;
        co_await eng::wait::Seconds{1};
    }
    eng::Routine WaitsForever() {
        child = StartChild(Ticker());
        co_await child;
        outerGoesOn = true;
    }
};

TEST(ChildRoutine, EndsWithTheBodyThatStartedItItsOwnerOrAStop) {
    struct Case {
        const char* name;
        eng::Routine (Parent::*routine)();
        void (*during)(Parent&);  // done to the parent's side after a few frames
        bool outerGoesOn;
    };
    const Case cases[] = {
        {"a parent that does not wait", &Parent::LeavesWithoutWaiting, nullptr, false},
        {"a nested routine that returns", &Parent::PhaseThenMore, nullptr, true},
        {"the owner switched off", &Parent::WaitsForever, [](Parent& p) { p.node().SetActive(false); }, false},
        {"the child stopped", &Parent::WaitsForever,
         [](Parent& p) {
             eng::RoutineHandle h = p.child.handle();
             p.StopRoutine(h);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::Host host;
        auto& p = eng::Node::Create("p").AddComponent<Parent>();
        p.StartRoutine((p.*c.routine)());
        host.Frame(3);
        EXPECT_EQ(p.ticks, 3);
        if (c.during) c.during(p);
        host.Seconds(0.2);  // past the 0.1 s bodies
        const int ticksAtEnd = p.ticks;
        host.Frame(5);
        EXPECT_EQ(p.ticks, ticksAtEnd);  // the child is gone
        EXPECT_TRUE(p.child.done());
        EXPECT_EQ(p.outerGoesOn, c.outerGoesOn);
    }
}

TEST(ChildRoutine, OutsideARunningRoutineNothingRunsAndTheReasonIsLogged) {
    eng::test::Host host;
    auto& p = eng::Node::Create("p").AddComponent<Parent>();
    eng::LogCapture log;
    eng::ChildRoutine child = eng::StartChild(p.Ticker());
    EXPECT_TRUE(child.done());
    EXPECT_TRUE(log.Contains("outside a running routine"));
    host.Frame(3);
    EXPECT_EQ(p.ticks, 0);
}

}  // namespace
