// The stored form of the player document: the new-player document byte for byte, member order and
// forms, dictionary order, dates in local time with their offset, and a full read-back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/PlayerDataDefaults.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

namespace {

// Reads in binary so line endings reach the comparison untouched. A file that cannot be opened
// gives an empty string rather than an error, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The start moment is fixed because the document holds the login date, which would otherwise
// differ from the file.
TEST(PlayerDataFormat, NewPlayerDocumentIsTheGoldenFileByteForByte) {
    test::DataTestWorld world(test::At(2026, 12, 17, 10));
    std::string golden = ReadFile(std::string(ORBITWING_TESTDATA) + "/player/new-player.json");
    // Stops here when the file is missing or empty, since an empty store would otherwise compare
    // equal to it.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(world.Stored(), golden);
}

TEST(PlayerDataFormat, FirstStartStoresTheNewPlayer) {
    test::DataTestWorld world;
    // Read back from the preference store, not from the live model, so this shows that starting
    // alone has already saved the player.
    PlayerData stored = world.StoredDocument();
    EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::Created);
    EXPECT_EQ(stored.gold, 500);
    EXPECT_EQ(stored.currentLevel, 1);
    EXPECT_EQ(stored.tutorialStep, 0);
    ASSERT_EQ(stored.ships.size(), 7u);
    for (const auto& ship : stored.ships) {
        // Ids up to 3 start unlocked and higher ones locked; each entry's key must be the one made
        // from its own id.
        EXPECT_EQ(ship.value.isUnlock, ship.value.id <= 3) << ship.key;
        EXPECT_EQ(ship.key, DataTrigger::ToKey(ship.value.id));
    }
    EXPECT_EQ(stored.boosters.size(), 11u);
    for (const auto& b : stored.boosters) EXPECT_EQ(b.value.amount, 0) << b.key;
    EXPECT_EQ(stored.boxes.size(), 3u);
    for (const auto& b : stored.boxes) EXPECT_EQ(b.value.amount + b.value.ads, 0) << b.key;
    EXPECT_EQ(stored.allMissions.size(), 12u);
    // The start was at 10:00, but the login date is kept as midnight of that local day.
    EXPECT_EQ(stored.login.lastLoginDate.ToIso8601(), "2026-12-17T00:00:00+07:00");
}

TEST(PlayerDataFormat, DictionariesKeepTheOrderEntriesWereAddedIn) {
    eng::MemoryPrefsStore disk;
    {
        test::DataTestWorld world;
        // Added as 2, 10, 1, which is neither ascending by number (1, 2, 10) nor by key text (K_1,
        // K_10, K_2), so a dictionary that sorts its entries fails.
        world.api().UpdateLevelData(2, 100, 1);
        world.api().UpdateLevelData(10, 100, 1);
        world.api().UpdateLevelData(1, 100, 1);
        std::string text = world.Stored();
        // Ships use keys of the same form, so the search text runs on to the score member to find
        // the level entry.
        size_t k2 = text.find("\"K_2\":{\"id\":2,\"score\"");
        size_t k10 = text.find("\"K_10\":{\"id\":10,\"score\"");
        size_t k1 = text.find("\"K_1\":{\"id\":1,\"score\"");
        ASSERT_NE(k2, std::string::npos);
        EXPECT_LT(k2, k10);
        EXPECT_LT(k10, k1);
        disk = world.prefs();
    }
    // Stored order survives a load and the next save.
    test::DataTestWorld next(test::At(2026, 12, 17, 11), &disk);
    // The new key must land behind the three loaded ones, although 3 would sort between 2 and 10.
    next.api().UpdateLevelData(3, 100, 1);
    EXPECT_EQ(next.StoredDocument().levels.Keys(), (std::vector<std::string>{"K_2", "K_10", "K_1", "K_3"}));
}

TEST(PlayerDataFormat, EveryMemberReadsBackAsWritten) {
    test::DataTestWorld world;
    PlayerData d = world.data();
    d.currentLevel = 9;
    d.gold = -20;
    d.crystal = 7;
    d.star = 12;
    // Find is dereferenced directly here and below because a new player already has these entries;
    // levels, robots, daily missions and boss modes are added with Set instead.
    d.ships.Find("K_5")->dmgLv = 4;
    d.levels.Set("K_3", {3, 1500, 2});
    d.boosters.Find("K_6")->amount = 2;
    d.boxes.Find("K_1")->ads = 2;
    d.robots.Set("K_2", {2, 30, 1});
    // An offset other than the device's +07:00, so a reader that put the device's zone in its
    // place would be noticed.
    d.login = {*eng::LocalDateTime::ParseIso8601("2026-12-10T00:00:00-05:00"), 5, true};
    // Too large for 32 bits, so it must be written and read as a 64-bit number.
    d.lastSpinTime = 1797465600123LL;
    d.dailyMissions.Set("K_4", {4, 3, 10, false});
    d.clearedDailyMission = 2;
    d.rewardCountIndex = {1, 3};
    d.allMissions.Find("K_9")->progress = 40;
    d.endlessData = {17, {2, 1}};
    d.bossModes.Set("K_7", {7, 2});
    d.setting = {false, true, SupportLang::VI};
    d.isRemoveAds = true;
    d.isUnlockBossMode = true;
    d.tutorialStep = 2;

    std::string text = DataModel::ToText(d);
    EXPECT_NE(text.find("\"lastLoginDate\":\"2026-12-10T00:00:00-05:00\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"lang\":39"), std::string::npos);
    EXPECT_NE(text.find("\"lastSpinTime\":1797465600123"), std::string::npos);

    // Starts from a fresh player rather than a copy of d: a member the reader skipped would keep
    // its new-player value, such as 500 gold instead of -20, and fail the comparison.
    PlayerData read = PlayerDataDefaults::NewPlayer(ConfigManager::ins(), eng::LocalDateTime{}, 10);
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(DataModel::FromText(text, read, error, warnings)) << error;
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(read, d);
    // Checked by itself so the result does not depend on how two dates compare.
    EXPECT_EQ(read.login.lastLoginDate.utcOffsetSeconds, -5 * 3600);
    // Writing the loaded player again must give the same text, so repeated loads and saves do not
    // alter the document.
    EXPECT_EQ(DataModel::ToText(read), text);
}

TEST(PlayerDataFormat, LanguageIsTheDevicesWhenTheGameHasIt) {
    struct Case {
        int device;
        // Codes 10 and 39 are kept as they are; 12 and 0 are not among the game's languages and
        // fall back to 10.
        int stored;
    } cases[] = {{10, 10}, {39, 39}, {12, 10}, {0, 10}};
    for (const Case& c : cases) {
        // No store is passed, so each case creates a new player and takes the language from the
        // device code.
        test::DataTestWorld world(test::At(2026, 12, 17), nullptr, c.device);
        EXPECT_EQ(static_cast<int>(world.StoredDocument().setting.lang), c.stored) << "device " << c.device;
    }
}

}  // namespace orbitwing
