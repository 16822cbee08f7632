// Scene singletons: lookup of the recorded instance, search with and without inactive objects, and
// re-creation after the scene that held them is gone.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/core/SingletonFSM.h"
#include "game/core/SingletonMono.h"

namespace {

// Counts its wake-ups, so a test can tell one created instance from one that was set up twice.
class Keeper final : public orbitwing::SingletonMono<Keeper> {
public:
    int awakes = 0;
    void OnAwake() override { ++awakes; }
};

class Controller final : public orbitwing::SingletonFSM<Controller> {};

TEST(Singleton, InsMakesOneObjectNamedAfterTheTypeAndReusesIt) {
    eng::test::Host host;
    Keeper& a = Keeper::ins();
    Keeper& b = Keeper::ins();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.awakes, 1);
    EXPECT_NE(a.node().name().find("Keeper"), std::string::npos);
}

// The only existing instance of each type sits on an inactive node. The SingletonMono lookup
// includes inactive objects and returns it, while the SingletonFSM lookup passes over it and
// supplies another on an active node.
TEST(Singleton, OnlyInactiveInstanceIsFoundForMonoButNotForStateMachines) {
    eng::test::Host host;
    auto& hiddenMono = eng::Node::Create("hidden mono");
    hiddenMono.SetActive(false);
    Keeper& inactiveKeeper = hiddenMono.AddComponent<Keeper>();
    auto& hiddenFsm = eng::Node::Create("hidden fsm");
    hiddenFsm.SetActive(false);
    Controller& inactiveController = hiddenFsm.AddComponent<Controller>();

    EXPECT_EQ(&Keeper::ins(), &inactiveKeeper);
    Controller& c = Controller::ins();
    EXPECT_NE(&c, &inactiveController);
    EXPECT_TRUE(c.node().activeInHierarchy());
}

TEST(Singleton, AfterItsSceneUnloadsInsMakesANewOne) {
    eng::test::Host host;
    // A first scene is loaded so that the keeper belongs to a scene that the next load takes away.
    ASSERT_TRUE(host.engine().scenes().LoadNow("Menu"));
    Keeper* first = &Keeper::ins();
    // The Ref turns false once its object is gone. The raw pointer can't tell, so it must not be
    // used after the second load.
    eng::Ref<Keeper> firstRef(first);
    ASSERT_TRUE(host.engine().scenes().LoadNow("Battle"));
    EXPECT_FALSE(firstRef);
    // Has to be checked before the next ins(), which would create a new instance and hide a stale
    // record.
    EXPECT_EQ(Keeper::instanceOrNull(), nullptr);
    Keeper& second = Keeper::ins();
    EXPECT_TRUE(second.alive());
    EXPECT_EQ(second.node().scene()->name(), "Battle");
}

}  // namespace
