// An unreadable stored document never locks the player out: the bad text is kept aside under a name of
// its own and never overwritten, the log says what happened, and the game goes on with the previous
// good copy or, failing that, a new document. Saves that cannot reach the disk are reported, not hidden.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/testing/TestHost.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

using test::DataTestWorld;

namespace {

// A store holding a good document with 777 gold as "DATA" and as its backup, after one start.
eng::MemoryPrefsStore StoreWithBackup() {
    eng::MemoryPrefsStore disk;
    {
        // A new player has 500 gold, so adding 277 gives the 777 that the tests look for. It
        // differs from 500, which tells a restored document from a new one.
        DataTestWorld first;
        first.api().UpdateGold(277);
        disk = first.prefs();
    }
    DataTestWorld second(test::At(2026, 12, 17, 11), &disk);  // this load keeps the document as the backup
    return second.prefs();
}

// None of these is a complete JSON object. The first four do not parse at all: empty, not JSON,
// cut in half, and missing the closing brace. The last four are valid JSON of another kind: an
// array, a number, null and a string.
std::vector<std::string> BadTexts(const std::string& good) {
    return {"", "garbage", good.substr(0, good.size() / 2), "{\"gold\":5", "[1,2,3]", "42", "null", "\"DATA\""};
}

}  // namespace

TEST(DataRecovery, GoodLoadKeepsTheDocumentItReadAsTheBackup) {
    eng::MemoryPrefsStore disk = StoreWithBackup();
    EXPECT_EQ(disk.GetString(DataModel::kBackupKey), disk.GetString(DataModel::kDataKey));
}

TEST(DataRecovery, UnreadableDocumentIsKeptAsideAndThePreviousGoodCopyIsUsed) {
    const eng::MemoryPrefsStore good = StoreWithBackup();
    for (const std::string& bad : BadTexts(*good.GetString(DataModel::kDataKey))) {
        // Every bad text starts from a new copy of the good store, so the name DATA_corrupt_1 is
        // free each time.
        eng::MemoryPrefsStore disk = good;
        disk.SetString(DataModel::kDataKey, bad);
        eng::LogCapture log;
        DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
        EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::RestoredFromBackup) << bad;
        EXPECT_EQ(world.data().gold, 777) << bad;
        EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), bad);
        EXPECT_EQ(world.StoredDocument().gold, 777) << "the good copy is the stored document again";
        EXPECT_TRUE(log.Contains("could not be read")) << bad;
        EXPECT_TRUE(log.Contains("DATA_corrupt_1")) << bad;
    }
}

TEST(DataRecovery, DocumentThatIsNotATextIsKeptAsideAndThePreviousGoodCopyIsUsed) {
    eng::MemoryPrefsStore disk = StoreWithBackup();
    // Here the key holds an integer instead of a string. It is still kept aside, written out as
    // the text "42".
    disk.SetInt(DataModel::kDataKey, 42);
    eng::LogCapture log;
    DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
    EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::RestoredFromBackup);
    EXPECT_EQ(world.data().gold, 777);
    EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), "42");
    EXPECT_EQ(world.StoredDocument().gold, 777);
    // Restoring from the backup must leave the backup itself as it was.
    EXPECT_EQ(world.prefs().GetString(DataModel::kBackupKey), disk.GetString(DataModel::kBackupKey));
    EXPECT_TRUE(log.Contains("it is not a text"));
}

TEST(DataRecovery, WithNoReadableCopyANewDocumentIsStartedAndTheBadTextKept) {
    struct Case {
        const char* name;
        // Either there is no backup at all or there is one that is cut short; both must end in a
        // new document.
        std::optional<std::string> backup;
    } cases[] = {{"no backup", std::nullopt}, {"bad backup", std::string("{\"gold\":")}};
    for (const Case& c : cases) {
        eng::MemoryPrefsStore disk;
        disk.SetString(DataModel::kDataKey, "{\"gold\":123,");
        if (c.backup) disk.SetString(DataModel::kBackupKey, *c.backup);
        eng::LogCapture log;
        DataTestWorld world(test::At(2026, 12, 17), &disk);
        EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::StartedOver) << c.name;
        // 500 is the new-player gold. The 123 that can be made out in the broken text is not
        // picked up, because a text that does not parse is rejected as a whole.
        EXPECT_EQ(world.StoredDocument().gold, 500) << c.name;
        EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), "{\"gold\":123,") << c.name;
        EXPECT_TRUE(log.Contains("new progress is started")) << c.name;
    }
}

TEST(DataRecovery, TextsKeptAsideAreNeverOverwritten) {
    eng::MemoryPrefsStore disk = StoreWithBackup();
    for (const char* bad : {"first bad", "second bad"}) {
        disk.SetString(DataModel::kDataKey, bad);
        DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
        // Carries the store into the next round with DATA_corrupt_1 already in it, so the second
        // bad text has to take the next number.
        disk = world.prefs();
    }
    EXPECT_EQ(disk.GetString("DATA_corrupt_1"), "first bad");
    EXPECT_EQ(disk.GetString("DATA_corrupt_2"), "second bad");
}

TEST(DataRecovery, MemberOfTheWrongFormTakesItsNewPlayerValueAndTheTextIsKept) {
    const eng::MemoryPrefsStore good = StoreWithBackup();
    const std::string text = *good.GetString(DataModel::kDataKey);
    // Each case swaps one piece of the good text for another and keeps the result valid JSON.
    // Where a member held an object, its old contents move under the extra name "was", so the
    // braces still match: "login":{...} becomes "login":5,"was":{...}. In the number cases, 1e10
    // is beyond 32 bits, while 1e19 and 18446744073709551615 are beyond the signed 64-bit limit of
    // about 9.22e18.
    struct Case {
        const char* from;
        const char* to;
        const char* logged;  // the member the log names
    } cases[] = {
        {"\"gold\":777", "\"gold\":\"lots\"", "\"gold\""},
        {"\"crystal\":0", "\"crystal\":{}", "\"crystal\""},
        {"\"login\":{", "\"login\":5,\"was\":{", "\"login\""},
        {"\"ships\":{", "\"ships\":[],\"was\":{", "\"ships\""},
        {"\"setting\":{", "\"setting\":\"on\",\"was\":{", "\"setting\""},
        {"\"rewardCountIndex\":[]", "\"rewardCountIndex\":{}", "\"rewardCountIndex\""},
        {"\"lastLoginDate\":\"2026-12-17T00:00:00+07:00\"", "\"lastLoginDate\":\"17/12/2026\"", "\"login/lastLoginDate\""},
        {"\"lastLoginDate\":\"2026-12-17T00:00:00+07:00\"", "\"lastLoginDate\":[2026,12,17]", "\"login/lastLoginDate\""},
        {"\"K_2\":{\"id\":2,\"amount\":0}", "\"K_2\":{\"id\":2,\"amount\":[0]}", "\"boosters/K_2/amount\""},
        // Numbers the member cannot hold: wrapped into 32 bits, 4294967796 would read as 500.
        {"\"gold\":777", "\"gold\":4294967796", "\"gold\""},
        {"\"crystal\":0", "\"crystal\":1e10", "\"crystal\""},
        {"\"lastSpinTime\":0", "\"lastSpinTime\":1e19", "\"lastSpinTime\""},
        {"\"lastSpinTime\":0", "\"lastSpinTime\":18446744073709551615", "\"lastSpinTime\""},
    };
    for (const Case& c : cases) {
        eng::MemoryPrefsStore disk = good;
        std::string damaged = text;
        // If the good text no longer contains the piece to swap, the case would test nothing, so
        // it stops here.
        ASSERT_NE(damaged.find(c.from), std::string::npos) << c.from;
        damaged.replace(damaged.find(c.from), std::strlen(c.from), c.to);
        // A marker that only the damaged text carries. The backup still has step 0, so reading 2
        // below proves that the damaged document itself was loaded. The 16 is the length of
        // "tutorialStep":0 with its quotes.
        damaged.replace(damaged.find("\"tutorialStep\":0"), 16, "\"tutorialStep\":2");
        disk.SetString(DataModel::kDataKey, damaged);
        eng::LogCapture log;
        DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
        EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::Loaded) << c.to;
        EXPECT_EQ(world.data().tutorialStep, 2) << c.to << ": the rest of the document is read";
        // Only the cases that damage gold fall back to 500. For 4294967796, which is 2^32 + 500, a
        // wrapped value would be 500 as well, so it is the log and the kept text checked below
        // that show the number was refused.
        EXPECT_EQ(world.data().gold, std::string(c.from).find("gold") == std::string::npos ? 777 : 500) << c.to;
        EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), damaged) << c.to;
        EXPECT_EQ(world.prefs().GetString(DataModel::kBackupKey), text) << c.to << ": a damaged text never becomes the backup";
        EXPECT_TRUE(log.Contains(c.logged)) << c.to;
        EXPECT_TRUE(log.Contains("DATA_corrupt_1")) << c.to;
        // Reads the stored text once more with the loader's own parser. An empty warning list
        // means the replacement values were written back, so the next start finds nothing to
        // repair.
        PlayerData reread;
        std::string error;
        std::vector<std::string> warnings;
        ASSERT_TRUE(DataModel::FromText(world.Stored(), reread, error, warnings)) << c.to;
        EXPECT_TRUE(warnings.empty()) << c.to << ": the mended document reads back cleanly";
    }
}

TEST(DataRecovery, ABackupReadWithLossesIsKeptAsideToo) {
    eng::MemoryPrefsStore disk = StoreWithBackup();
    std::string backup = *disk.GetString(DataModel::kBackupKey);
    // Damages one member only, so the backup still parses and can be used, though crystal is lost.
    // The 11 is the length of "crystal":0 with its quotes.
    backup.replace(backup.find("\"crystal\":0"), 11, "\"crystal\":1e10");
    disk.SetString(DataModel::kBackupKey, backup);
    disk.SetString(DataModel::kDataKey, "{\"gold\":");
    DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
    EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::RestoredFromBackup);
    EXPECT_EQ(world.data().gold, 777);
    // The numbers follow the order of reading: the main document fails first and takes 1, then the
    // backup, read with a loss, takes 2.
    EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), "{\"gold\":");
    EXPECT_EQ(world.prefs().GetString("DATA_corrupt_2"), backup);
}

namespace {

// A headless game whose preferences live in `dataDir`, with the tables loaded and the player data started.
class FolderWorld {
public:
    // The order matters: the host supplies the file access that LoadAll needs, and the tables are
    // loaded before the player data starts. EXPECT is used because GoogleTest's ASSERT macros
    // cannot be used in a constructor.
    explicit FolderWorld(const std::filesystem::path& dataDir) : host_(Options(dataDir)) {
        EXPECT_TRUE(ConfigManager::ins().LoadAll(*host_.engine().platform().files));
        DataAPIController::ins().InitData({});
    }
    // The shared controller, not one owned by this object, so the tests keep one FolderWorld alive
    // at a time.
    DataAPIController& api() { return DataAPIController::ins(); }

private:
    // Static, because it runs in the constructor's initializer list, before host_ exists.
    static eng::test::HostOptions Options(const std::filesystem::path& dataDir) {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        o.dataDir = dataDir.string();
        return o;
    }
    eng::test::Host host_;
};

// The process id keeps test runs that go on at the same time out of each other's folders.
std::filesystem::path ScratchPath(const char* name) {
    return std::filesystem::temp_directory_path() / ("orbitwing-" + std::string(name) + "-" + std::to_string(::getpid()));
}

}  // namespace

TEST(DataRecovery, ASaveFolderThatCannotBeWrittenIsReportedNotHidden) {
    const std::filesystem::path blocker = ScratchPath("blocked-save");
    // The temporary stream closes at the end of this statement, so an ordinary file is in place
    // before the game starts. No folder can be made at that path, nor a file below it.
    std::ofstream(blocker) << "a file where the save folder should be";
    {
        // Declared before the world so that it catches what is logged during startup.
        eng::LogCapture log;
        FolderWorld world(blocker);
        EXPECT_FALSE(world.api().CanKeepProgress());
        EXPECT_TRUE(log.Contains("progress cannot be saved"));
        world.api().UpdateGold(100);
        EXPECT_EQ(world.api().GetGold(), 600) << "the session goes on in memory";
    }
    std::filesystem::remove(blocker);
}

TEST(DataRecovery, SavesThatStopReachingTheDiskAreReportedOnceAndRecover) {
    const std::filesystem::path folder = ScratchPath("failing-save");
    // Clears what an earlier run with the same process id may have left, so that the game starts
    // as a new player with 500 gold.
    std::filesystem::remove_all(folder);
    {
        eng::LogCapture log;
        FolderWorld world(folder);
        EXPECT_TRUE(world.api().CanKeepProgress());
        EXPECT_FALSE(log.Contains("progress cannot be saved"));

        std::filesystem::create_directory(folder / "prefs.json.tmp");  // no write can commit, even for root
        world.api().UpdateGold(1);
        // A second failing save, so that the count below can show that the message is logged once
        // and not for each failure.
        world.api().UpdateGold(1);
        EXPECT_FALSE(world.api().CanKeepProgress());
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const std::string& l) { return l.find("progress cannot be saved") != std::string::npos; }),
                  1);

        std::filesystem::remove(folder / "prefs.json.tmp");
        // The flag recovers through an ordinary write that succeeds; no restart or separate call
        // is needed.
        world.api().UpdateGold(1);
        EXPECT_TRUE(world.api().CanKeepProgress());
    }
    // A fresh start from disk finds 500 + 3. The two additions made while saves failed stayed in
    // memory and went out with the third. This temporary world is gone before the folder is
    // removed.
    EXPECT_EQ(FolderWorld(folder).api().GetGold(), 503);
    std::filesystem::remove_all(folder);
}

}  // namespace orbitwing
