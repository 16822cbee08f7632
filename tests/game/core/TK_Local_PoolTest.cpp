// Fixed pools handed out in rotation: the order of Spawn(), DeSpawnAll(), copies reused in place while
// still active, and every copy having run its creation hooks before its first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/testing/TestHost.h"
#include "game/core/TK_Local_Pool.h"
#include "tests/engine/TestTracer.h"

namespace {

using orbitwing::TK_Local_Pool;

// A pooled object that counts its hooks.
class PoolItem : public eng::Behaviour {
public:
    // Kept per copy. Creation should be counted once for a copy's whole life, while enables and
    // disables go up each time it is switched on or off.
    int creates = 0, enables = 0, disables = 0;
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
ENG_COMPONENT(PoolItem);

// Which copy `item` is, by its place in the pool's list.
int IndexOf(const TK_Local_Pool<PoolItem>& pool, PoolItem* item) {
    // Compares addresses, and gives -1 when no entry matches.
    for (size_t i = 0; i < pool.list().size(); ++i)
        if (pool.list()[i].get() == item) return static_cast<int>(i);
    return -1;
}

eng::Node& Model() {
    eng::Node& model = eng::Node::Create("Bullet");
    // Hidden before the component is added, so the model itself is not live at any point in the
    // test.
    model.SetActive(false);  // the scene's model is kept hidden
    model.AddComponent<PoolItem>();
    return model;
}

TEST(TK_Local_Pool, SpawnRotatesAndDeSpawnAllStartsAgainFromTheFirst) {
    eng::test::Host host;
    eng::Node& parent = eng::Node::Create("Bullets");
    TK_Local_Pool<PoolItem> pool(Model(), 3, &parent);
    ASSERT_EQ(pool.list().size(), 3u);
    EXPECT_EQ(pool.index(), -1);
    std::string order;
    // Three copies and four requests: the fourth wraps round to copy 0, although nothing has been
    // put back.
    for (int i = 0; i < 4; ++i) order += std::to_string(IndexOf(pool, pool.Spawn()));
    EXPECT_EQ(order, "0120");
    pool.DeSpawnAll();
    // Spawn moves the index on before it hands out, so -1 is the value that makes the next copy
    // number 0.
    EXPECT_EQ(pool.index(), -1);
    for (const auto& item : pool.list()) EXPECT_FALSE(item->node().activeSelf());
    EXPECT_EQ(IndexOf(pool, pool.Spawn()), 0);
}

TEST(TK_Local_Pool, CopiesRanTheirCreationHooksAndWaitInactiveUnderTheParent) {
    eng::test::Host host;
    eng::Node& parent = eng::Node::Create("Bullets");
    TK_Local_Pool<PoolItem> pool(Model(), 3, &parent);
    for (const auto& item : pool.list()) {
        // Building the pool switches each copy on once and off again. That runs OnCreate before
        // any hand-out and explains the count of one for each hook.
        EXPECT_EQ(item->creates, 1);
        EXPECT_EQ(item->enables, 1);
        EXPECT_EQ(item->disables, 1);
        EXPECT_FALSE(item->node().activeInHierarchy());
        EXPECT_EQ(item->node().parent(), &parent);
    }
    PoolItem* first = pool.Spawn();
    EXPECT_TRUE(first->node().activeInHierarchy());
    EXPECT_EQ(first->creates, 1);
    // One enable from building the pool and one from this Spawn.
    EXPECT_EQ(first->enables, 2);
}

TEST(TK_Local_Pool, AStillActiveCopyIsReusedInPlace) {
    eng::test::Host host;
    TK_Local_Pool<PoolItem> pool(Model(), 2, nullptr);
    PoolItem* a = pool.Spawn();
    pool.Spawn();
    EXPECT_EQ(pool.Spawn(), a);  // a never went back
    EXPECT_TRUE(a->node().activeSelf());
    // Building the pool and the first hand-out make two enables. Handing out the copy while it is
    // still active adds neither an enable nor a disable, so code that relies on OnEnable to reset
    // an object gets no call here.
    EXPECT_EQ(a->enables, 2);
    EXPECT_EQ(a->disables, 1);
}

TEST(TK_Local_Pool, ATemplatePathGivesCopiesOfTheAsset) {
    eng::test::Host host;
    // The trace is shared between tests, so it is emptied first or the exact count below could
    // include entries from others.
    enginetest::Trace().clear();
    eng::Node& parent = eng::Node::Create("Turrets");
    TK_Local_Pool<enginetest::TestTracer> pool("Test/Turret", 2, &parent);
    ASSERT_EQ(pool.list().size(), 2u);
    const auto& trace = enginetest::Trace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "turret:Create"), 2);
    enginetest::TestTracer* t = pool.Spawn();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->label, "turret");  // the root's component, not a child's
    // Only the two copies hang under the parent; the asset they come from adds no child.
    EXPECT_EQ(parent.childCount(), 2);

    eng::LogCapture log;
    // A path that leads to no asset leaves the pool empty and logs the path. Spawn then has to
    // return null, since there is no index to move on to.
    TK_Local_Pool<enginetest::TestTracer> missing("Test/NoSuchThing", 2, &parent);
    EXPECT_TRUE(missing.list().empty());
    EXPECT_TRUE(log.Contains("Test/NoSuchThing"));
    EXPECT_EQ(missing.Spawn(), nullptr);
}

TEST(TK_Local_Pool, UnderAnInactiveParentCopiesAreReadyAndNothingIsHandedOutUntilItIsActive) {
    eng::test::Host host;
    eng::Node& parent = eng::Node::Create("Pickups");
    // Switched off before the pool is built, so no copy can become active in the hierarchy.
    // Creation therefore has to be done without the usual switching on and off, and OnEnable must
    // not run.
    parent.SetActive(false);
    TK_Local_Pool<PoolItem> pool(Model(), 2, &parent);
    ASSERT_EQ(pool.list().size(), 2u);
    for (const auto& item : pool.list()) {
        EXPECT_EQ(item->creates, 1);  // ready for its owner before the first hand-out
        EXPECT_EQ(item->enables, 0);  // never live yet
        EXPECT_FALSE(item->node().activeSelf());
    }

    eng::LogCapture log;
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(pool.Spawn(), nullptr);
    // A refused request does not use up a turn: the index stays at -1 and the first real hand-out
    // is copy 0.
    EXPECT_EQ(pool.index(), -1);
    // Two refusals but one line, so a shooter asking on every frame does not flood the log.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Pickups\" is inactive"));

    parent.SetActive(true);
    PoolItem* first = pool.Spawn();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(IndexOf(pool, first), 0);
    EXPECT_TRUE(first->node().activeInHierarchy());
    EXPECT_EQ(first->creates, 1);
    // Only one enable here, against two for a pool built under an active parent, because the
    // copies were not switched on while being built.
    EXPECT_EQ(first->enables, 1);
    EXPECT_FALSE(pool.list()[1]->node().activeSelf());  // a refused hand-out left nothing switched on
}

}  // namespace
