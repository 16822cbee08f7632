// State machines: entering and leaving states, per-frame forwarding and state changes from inside a state.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "game/core/FSMSystem.h"

namespace {

using orbitwing::FSMState;
using orbitwing::FSMSystem;

// Each hook of the test states and the test machine adds one line to this shared log, and the
// tests compare the whole log, so order and missing calls both count. It is global and outlives a
// test, so each test clears it after its setup and before the part it judges.
std::vector<std::string> gLog;

class Machine;

class Idle final : public FSMState {
public:
    Machine* sys = nullptr;
    // Null means stay in this state. When it is set, sys must be set as well, since OnUpdate calls
    // through it.
    FSMState* next = nullptr;
    void OnEnter() override { gLog.push_back("Idle.Enter"); }
    // any_cast throws if the payload holds anything but an int.
    void OnEnter(const std::any& data) override { gLog.push_back("Idle.Enter " + std::to_string(std::any_cast<int>(data))); }
    void OnExit() override { gLog.push_back("Idle.Exit"); }
    void OnUpdate() override;
    void OnLateUpdate() override { gLog.push_back("Idle.Late"); }
    void OnFixedUpdate() override { gLog.push_back("Idle.Fixed"); }
};

// Overrides only two hooks, so its exit, late and fixed calls leave no line in the log.
class Attack final : public FSMState {
public:
    void OnEnter() override { gLog.push_back("Attack.Enter"); }
    void OnUpdate() override { gLog.push_back("Attack.Update"); }
};

class Machine final : public FSMSystem {
public:
    // The states are members, so the pointers handed to GotoState stay good as long as the
    // machine.
    Idle idle;
    Attack attack;
    void OnSystemUpdate() override { gLog.push_back("System.Update"); }
    void OnSystemLateUpdate() override { gLog.push_back("System.Late"); }
};

// Defined down here because it calls into Machine, which is only declared when Idle is written and
// itself holds an Idle by value.
void Idle::OnUpdate() {
    gLog.push_back("Idle.Update");
    if (next) {
        sys->GotoState(next);
        gLog.push_back("Idle.Update after switch");  // the rest of the call still runs
    }
}

TEST(FSMSystem, GotoSameStateExitsThenEntersAgain) {
    eng::test::Host host;
    auto& m = eng::Node::Create("m").AddComponent<Machine>();
    gLog.clear();
    m.GotoState(&m.idle);
    m.GotoState(&m.idle);
    // With a payload the state gets the OnEnter that takes data, and not the plain one as well.
    m.GotoState(&m.idle, std::any(5));
    EXPECT_EQ(gLog, (std::vector<std::string>{"Idle.Enter", "Idle.Exit", "Idle.Enter", "Idle.Exit", "Idle.Enter 5"}));
    EXPECT_EQ(m.state, "Idle");
}

TEST(FSMSystem, StateChangeInsideUpdateTakesEffectAtOnce) {
    eng::test::Host host;
    auto& m = eng::Node::Create("m").AddComponent<Machine>();
    m.idle.sys = &m;
    m.idle.next = &m.attack;
    m.GotoState(&m.idle);
    // The switch happens in this frame, and its lines are cleared next, so the log shows only a
    // frame spent wholly in Attack.
    host.Frame();
    gLog.clear();
    host.Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"Attack.Update", "System.Update", "System.Late"}));
    EXPECT_EQ(m.currentState, &m.attack);
    EXPECT_EQ(m.state, "Attack");
}

TEST(FSMSystem, ForwardsEachHookToTheStateThenTheSystem) {
    // At this frame time one fixed step falls in the logged frame, hence a single Idle.Fixed.
    eng::test::Host host({.frameTime = 0.02});
    auto& m = eng::Node::Create("m").AddComponent<Machine>();
    host.Frame();
    m.GotoState(&m.idle);
    gLog.clear();
    host.Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"Idle.Fixed", "Idle.Update", "System.Update", "Idle.Late", "System.Late"}));
}

TEST(FSMSystem, SystemWithNoStateStillRunsItsOwnHook) {
    eng::test::Host host;
    eng::Node::Create("m").AddComponent<Machine>();
    gLog.clear();
    host.Frame(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"System.Update", "System.Late", "System.Update", "System.Late"}));
}

}  // namespace
