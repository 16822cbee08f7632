// Scene loading over frames, objects kept across loads, and finding objects across scenes.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/TestTracer.h"

using enginetest::TestTracer;

namespace {

TEST(Scene, LoadsOverTwoFramesReplacingTheSceneButNotKeptObjects) {
    eng::test::Host host;
    auto& scenes = host.engine().scenes();
    ASSERT_TRUE(scenes.LoadNow("Menu"));
    auto& kept = eng::Node::Create("Kept");
    kept.AddComponent<TestTracer>().label = "kept";
    eng::KeepAcrossLoads(kept);
    // A Ref tests false once its target is destroyed, so it can be checked after the load, when a
    // raw pointer would dangle.
    eng::Ref<eng::Node> menuRoot(eng::World::Current().FindNode("MenuRoot"));
    ASSERT_TRUE(menuRoot);

    auto op = scenes.LoadAsync("Battle");
    EXPECT_FLOAT_EQ(op->progress(), 0);
    host.Frame();
    // After the first frame the load is halfway and the old scene is still whole. The swap happens
    // in the second frame, so code running in between still sees the Menu objects.
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(menuRoot);
    host.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(scenes.activeSceneName(), "Battle");
    EXPECT_NE(eng::World::Current().FindNode("Kept"), nullptr);
    // The kept scene is searched first.
    EXPECT_EQ(eng::World::Current().FindFirst<TestTracer>()->label, "kept");
    std::vector<TestTracer*> all;
    eng::World::Current().FindAll<TestTracer>(all);
    // One is the kept object's tracer and the other came with Battle. A larger count would mean
    // that something from Menu had survived.
    EXPECT_EQ(all.size(), 2u);
}

TEST(Scene, InactiveSceneObjectsAreFoundOnlyWhenAsked) {
    eng::test::Host host;
    ASSERT_TRUE(host.engine().scenes().LoadNow("Menu"));
    std::vector<TestTracer*> active, everything;
    eng::World::Current().FindAll<TestTracer>(active, false);
    eng::World::Current().FindAll<TestTracer>(everything, true);
    // Menu holds two tracers, one of them inactive. The second argument of FindAll decides whether
    // the inactive one is included.
    EXPECT_EQ(active.size(), 1u);
    EXPECT_EQ(everything.size(), 2u);
}

TEST(Scene, MissingSceneIsLoggedAndNeverCompletes) {
    eng::test::Host host;
    eng::LogCapture log;
    auto op = host.engine().scenes().LoadAsync("Nowhere");
    // A load that works is done after two frames, so five are enough to tell a failed one from a
    // slow one. The caller still gets an operation it can query, with progress staying at 0.
    host.Frame(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0);
    EXPECT_TRUE(log.Contains("Scene not found: Nowhere"));
}

TEST(Scene, RuntimeObjectsBelongToTheActiveSceneAndGoWithIt) {
    eng::test::Host host;
    ASSERT_TRUE(host.engine().scenes().LoadNow("Menu"));
    eng::Ref<eng::Node> made(&eng::Node::Create("made at run time"));
    // No scene is named when the node is created. It joins the active one, and so the next load
    // destroys it.
    EXPECT_EQ(made->scene()->name(), "Menu");
    ASSERT_TRUE(host.engine().scenes().LoadNow("Battle"));
    EXPECT_FALSE(made);
}

// Asks for a registry object while its scene tears down, as a singleton's lookup does from a teardown hook.
class AsksWhileTornDown : public eng::Behaviour {
public:
    std::string hook;  // "OnDisable" or "OnDestroy"
    void OnDisable() override { Ask("OnDisable"); }
    void OnDestroy() override { Ask("OnDestroy"); }
    // Acts only in the hook chosen by the test, and creates the registry only if none can be
    // found, so a second call that can see the first registry adds no other.
    void Ask(const char* now) {
        if (hook == now && eng::World::Current().FindNode("Registry") == nullptr) eng::Node::Create("Registry");
    }
};

TEST(Scene, AnObjectMadeWhileTheOldSceneTearsDownGoesToTheIncomingOne) {
    for (const char* hook : {"OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        // Each pass builds its own host, so the second hook is tried without a registry left over
        // from the first.
        eng::test::Host host;
        auto& scenes = host.engine().scenes();
        ASSERT_TRUE(scenes.LoadNow("Menu"));
        eng::Node::Create("Asker").AddComponent<AsksWhileTornDown>().hook = hook;
        ASSERT_TRUE(scenes.LoadNow("Battle"));
        auto& world = eng::World::Current();
        // Held as a Ref because the last check needs to see the node disappear, after the world
        // has destroyed it.
        eng::Ref<eng::Node> registry(world.FindNode("Registry"));
        ASSERT_TRUE(registry);
        EXPECT_EQ(registry->scene()->name(), "Battle");
        ASSERT_EQ(world.scenes().size(), 2u);  // the kept scene and Battle: Menu is gone
        // Index 0 is the kept scene, so the loaded scene is at index 1. A registry created in the
        // dying scene would either vanish with it or keep Menu in this list.
        EXPECT_EQ(world.scenes()[1]->name(), "Battle");
        EXPECT_NE(world.FindNode("BattleRoot"), nullptr);
        ASSERT_TRUE(scenes.LoadNow("Menu"));
        EXPECT_FALSE(registry);  // it went with the scene it was made in
    }
}

}  // namespace
