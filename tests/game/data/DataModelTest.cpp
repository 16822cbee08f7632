// The data model: path reads and writes, change notification and its order, saved and deferred writes,
// and the saves made when the game may be stopped without warning.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

using test::DataTestWorld;

// The listener gets the new value inside a DataValue, and As<bool>() returns a pointer that is
// checked for null before it is read. The expected vector holds a single false, so one write must
// notify exactly once.
TEST(DataModel, PlainWriteSetsTheFieldNotifiesItsPathAndSavesAtOnce) {
    DataTestWorld world;
    std::vector<bool> heard;
    DataTrigger::RegisterValueChange("setting/isMusicOn", [&](const DataValue& v) {
        ASSERT_NE(v.As<bool>(), nullptr);
        heard.push_back(*v.As<bool>());
    });
    EXPECT_TRUE(world.model().UpdateData("setting/isMusicOn", false));
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(world.data().setting.isMusicOn);
    // No flush comes between the write and this look at the store, which is what sets a plain
    // write apart from a deferred one.
    EXPECT_FALSE(world.StoredDocument().setting.isMusicOn);
    EXPECT_EQ(*world.model().ReadData<bool>("setting/isMusicOn"), false);
}

TEST(DataModel, BadPathChangesNothingAndSaysWhere) {
    DataTestWorld world;
    std::string before = world.Stored();
    eng::LogCapture log;
    // Three ways to miss: a member that does not exist, a type other than the member's own, and an
    // unknown name below a member that does exist. The writes return false, the read returns null,
    // and the stored text stays the same.
    EXPECT_FALSE(world.model().UpdateData<int32_t>("silver", 5));
    EXPECT_FALSE(world.model().UpdateData<int64_t>("gold", 5));  // gold is an int, not a long
    EXPECT_EQ(world.model().ReadData<int32_t>("setting/volume"), nullptr);
    EXPECT_EQ(world.Stored(), before);
    EXPECT_TRUE(log.Contains("\"silver\""));
    EXPECT_TRUE(log.Contains("\"setting/volume\""));
}

TEST(DataModel, EntryWriteNotifiesTheDictionaryFirstThenTheEntry) {
    DataTestWorld world;
    std::vector<std::string> order;
    // Reads K_2 out of the dictionary it is handed. Expecting "ships:2" therefore shows that the
    // new level is already in place when the first listener runs, not only by the time the entry's
    // own listener is called.
    DataTrigger::RegisterValueChange("ships", [&](const DataValue& v) {
        auto* dict = v.As<eng::OrderedMap<ShipData>>();
        ASSERT_NE(dict, nullptr);
        order.push_back("ships:" + std::to_string(dict->Find("K_2")->dmgLv));
    });
    DataTrigger::RegisterValueChange("ships/K_2", [&](const DataValue& v) {
        ASSERT_NE(v.As<ShipData>(), nullptr);
        order.push_back("ships/K_2:" + std::to_string(v.As<ShipData>()->dmgLv));
    });
    // A write to K_2 must not reach a sibling entry; a call here would add a third string to the
    // order.
    DataTrigger::RegisterValueChange("ships/K_3", [&](const DataValue&) { order.push_back("ships/K_3"); });
    world.api().UpShipDamage(2);
    EXPECT_EQ(order, (std::vector<std::string>{"ships:2", "ships/K_2:2"}));
}

TEST(DataModel, ListenersEndWithTheirOwnerOrWhenUnregistered) {
    DataTestWorld world;
    int owned = 0, free = 0;
    eng::Node& owner = eng::Node::Create("hud");
    // Tied to the node, so destroying the node ends it without a token. The listener after it has
    // no owner and lasts until its token is handed back.
    DataTrigger::RegisterValueChange("gold", owner, [&](const DataValue&) { ++owned; });
    eng::Subscription token = DataTrigger::RegisterValueChange("gold", [&](const DataValue&) { ++free; });
    world.api().UpdateGold(1);
    eng::Destroy(owner);
    DataTrigger::UnRegisterValueChange("gold", token);
    // Unregistering at a path that was never registered must do no harm, even with a token that
    // was already handed back.
    DataTrigger::UnRegisterValueChange("no/such/path", token);
    world.api().UpdateGold(1);
    // Both heard the first UpdateGold and neither heard the second, which runs after the node is
    // destroyed and the token returned.
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(DataTrigger::ListenerCount("gold"), 0u);
}

TEST(DataModel, DeferredWriteIsLostWhenKilledAndSavedByTheNextPlainWrite) {
    AllMissionData progress{3, 4, 0};
    eng::MemoryPrefsStore disk;
    {
        DataTestWorld world;
        // A deferred write: memory takes progress 4 and isDirty is set, while the store still
        // holds 0 for K_3.
        world.api().UpdateAllMission(progress);
        EXPECT_TRUE(world.model().isDirty);
        EXPECT_EQ(world.StoredDocument().allMissions.Find("K_3")->progress, 0);
        // Copied while the world is still alive, so that nothing written during its teardown can
        // reach the copy.
        disk = world.prefs();  // killed here: no flush
    }
    {
        DataTestWorld next(test::At(2026, 12, 17, 11), &disk);
        EXPECT_EQ(next.data().allMissions.Find("K_3")->progress, 0);
        next.api().UpdateAllMission(progress);
        // The gold write saves the whole document, not just its own member, so the pending
        // progress goes out with it and isDirty is cleared.
        next.api().UpdateGold(10);
        EXPECT_FALSE(next.model().isDirty);
        disk = next.prefs();
    }
    DataTestWorld last(test::At(2026, 12, 17, 12), &disk);
    EXPECT_EQ(last.data().allMissions.Find("K_3")->progress, 4);
    // The 500 gold of a new player plus the 10 added in the second session.
    EXPECT_EQ(last.data().gold, 510);
}

TEST(DataModel, FlushSavesOnlyAPendingWrite) {
    DataTestWorld world;
    eng::LogCapture log;
    // Nothing is pending yet, so this flush must not log a save; the same call after a deferred
    // write must.
    world.api().FlushData();
    EXPECT_FALSE(log.Contains("FLUSH DATA"));
    world.api().UpdateDailyMission({2, 1, 5, false});
    world.api().FlushData();
    EXPECT_TRUE(log.Contains("FLUSH DATA"));
    EXPECT_FALSE(world.model().isDirty);
    EXPECT_EQ(world.StoredDocument().dailyMissions.Find("K_2")->progress, 1);
}

// Phones kill backgrounded games without warning, so a pending write is saved whenever the game leaves
// the foreground, as well as when it closes.
TEST(DataModel, PendingWriteIsSavedWhenTheGameMayBeStopped) {
    // Each case names a way to stop or resume the game and says whether a pending write must reach
    // the store. The last two are the opposite events, which must leave it pending.
    struct Case {
        const char* name;
        std::function<void(DataTestWorld&)> stop;
        bool saves;
    } cases[] = {
        {"pause", [](DataTestWorld& w) { w.host().PushAppEvent(eng::AppEventKind::Pause); w.host().Frame(); }, true},
        {"focus lost", [](DataTestWorld& w) { w.host().PushAppEvent(eng::AppEventKind::FocusLost); w.host().Frame(); }, true},
        {"quit", [](DataTestWorld& w) { w.host().engine().Shutdown(); }, true},
        {"controller disabled", [](DataTestWorld& w) { w.api().setEnabled(false); }, true},
        {"resume", [](DataTestWorld& w) { w.host().PushAppEvent(eng::AppEventKind::Resume); w.host().Frame(); }, false},
        {"focus gained", [](DataTestWorld& w) { w.host().PushAppEvent(eng::AppEventKind::FocusGained); w.host().Frame(); }, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, since a save or a shutdown in one would spoil the next.
        DataTestWorld world;
        world.api().UpdateAllMission({5, 2, 0});
        c.stop(world);
        EXPECT_EQ(world.StoredDocument().allMissions.Find("K_5")->progress, c.saves ? 2 : 0) << c.name;
    }
}

}  // namespace orbitwing
