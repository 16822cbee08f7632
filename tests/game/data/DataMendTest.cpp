// A document saved before table rows were added gains the entries a new player would have for them,
// at the end of each dictionary; every stored value stays as it was. Members an older document lacks
// (or stores as null) take their new-player values.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/reflect/Json.h"
#include "game/data/PlayerDataDefaults.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

using test::DataTestWorld;

namespace {

// The stored document of a player with some progress, edited as JSON by `edit`.
eng::MemoryPrefsStore EditedStore(const std::function<void(eng::Json&)>& edit) {
    DataTestWorld world;
    world.api().UpShipDamage(7);
    world.api().AddBooster(11, 4);
    world.api().AddBox(3, 2);
    world.api().UpdateGold(1000);
    world.api().GetAllMissionReward(12);
    eng::Json doc = eng::Json::parse(world.Stored());
    edit(doc);
    eng::MemoryPrefsStore disk = world.prefs();
    disk.SetString(DataModel::kDataKey, doc.dump());
    return disk;
}

}  // namespace

TEST(DataMend, RowsAddedSinceTheSaveGainNewPlayerEntriesAtTheEnd) {
    // As if ship 4 and 7, booster 11, box 3 and achievement 12 did not exist when the game was saved.
    eng::MemoryPrefsStore disk = EditedStore([](eng::Json& doc) {
        doc["ships"].erase("K_4");
        doc["ships"].erase("K_7");
        doc["ships"]["K_2"]["dmgLv"] = 6;
        doc["boosters"].erase("K_11");
        doc["boxes"].erase("K_3");
        doc["allMissions"].erase("K_12");
    });
    eng::LogCapture log;
    DataTestWorld world(test::At(2026, 12, 17, 11), &disk);
    PlayerData& d = world.data();
    EXPECT_EQ(d.ships.Keys(), (std::vector<std::string>{"K_1", "K_2", "K_3", "K_5", "K_6", "K_4", "K_7"}));
    EXPECT_EQ(*d.ships.Find("K_4"), PlayerDataDefaults::NewShip(4));
    EXPECT_EQ(*d.ships.Find("K_7"), PlayerDataDefaults::NewShip(7));
    EXPECT_EQ(d.ships.Find("K_2")->dmgLv, 6);
    EXPECT_EQ(d.boosters.Keys().back(), "K_11");
    EXPECT_EQ(d.boosters.Find("K_11")->amount, 0);
    EXPECT_EQ(*d.boxes.Find("K_3"), (BoxData{3, 0, 0}));
    EXPECT_EQ(*d.allMissions.Find("K_12"), (AllMissionData{12, 0, 0}));
    EXPECT_EQ(d.gold, 1500);
    EXPECT_TRUE(log.Contains("ships/K_4"));
    // Saved at once: the next start needs no mending.
    EXPECT_EQ(world.StoredDocument().ships.size(), 7u);
}

TEST(DataMend, StoredEntriesAreUntouchedWhenNoRowIsNew) {
    eng::MemoryPrefsStore disk = EditedStore([](eng::Json&) {});
    std::string before = *disk.GetString(DataModel::kDataKey);
    DataTestWorld world(test::At(2026, 12, 17, 11), &disk);
    EXPECT_EQ(world.Stored(), before);
    EXPECT_EQ(world.data().ships.Find("K_7")->dmgLv, 2);
    EXPECT_EQ(world.data().boosters.Find("K_11")->amount, 4);
    EXPECT_EQ(world.data().allMissions.Find("K_12")->rewardIndex, 1);
}

TEST(DataMend, MissingOrNullMembersTakeTheirNewPlayerValues) {
    eng::MemoryPrefsStore disk = EditedStore([](eng::Json& doc) {
        doc.erase("login");
        doc.erase("setting");
        doc["endlessData"] = nullptr;
        doc["boxes"] = nullptr;
        doc.erase("rewardCountIndex");
        doc.erase("bossModes");
    });
    DataTestWorld world(test::At(2026, 12, 17, 11), &disk);
    PlayerData& d = world.data();
    EXPECT_EQ(d.login, (LoginData{*eng::LocalDateTime::ParseIso8601("2026-12-17T00:00:00+07:00"), 0, false}));
    EXPECT_EQ(d.setting, (SettingData{true, true, SupportLang::EN}));
    EXPECT_EQ(d.endlessData, EndlessData{});
    EXPECT_EQ(d.boxes.size(), 3u);
    EXPECT_EQ(d.gold, 1500);
    EXPECT_EQ(d.ships.Find("K_7")->dmgLv, 2);
    // The stored document is whole again.
    eng::Json stored = eng::Json::parse(world.Stored());
    for (const char* member : {"login", "setting", "endlessData", "boxes", "rewardCountIndex", "bossModes"})
        EXPECT_TRUE(stored.contains(member) && !stored[member].is_null()) << member;
}

}  // namespace orbitwing
