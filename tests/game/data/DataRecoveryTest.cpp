// An unreadable stored document never locks the player out: the bad text is kept aside under a name of
// its own and never overwritten, the log says what happened, and the game goes on with the previous
// good copy or, failing that, a new document.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

using test::DataTestWorld;

namespace {

// A store holding a good document with 777 gold as "DATA" and as its backup, after one start.
eng::MemoryPrefsStore StoreWithBackup() {
    eng::MemoryPrefsStore disk;
    {
        DataTestWorld first;
        first.api().UpdateGold(277);
        disk = first.prefs();
    }
    DataTestWorld second(test::At(2026, 12, 17, 11), &disk);  // this load keeps the document as the backup
    return second.prefs();
}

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

TEST(DataRecovery, WithNoReadableCopyANewDocumentIsStartedAndTheBadTextKept) {
    struct Case {
        const char* name;
        std::optional<std::string> backup;
    } cases[] = {{"no backup", std::nullopt}, {"bad backup", std::string("{\"gold\":")}};
    for (const Case& c : cases) {
        eng::MemoryPrefsStore disk;
        disk.SetString(DataModel::kDataKey, "{\"gold\":123,");
        if (c.backup) disk.SetString(DataModel::kBackupKey, *c.backup);
        eng::LogCapture log;
        DataTestWorld world(test::At(2026, 12, 17), &disk);
        EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::StartedOver) << c.name;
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
        disk = world.prefs();
    }
    EXPECT_EQ(disk.GetString("DATA_corrupt_1"), "first bad");
    EXPECT_EQ(disk.GetString("DATA_corrupt_2"), "second bad");
}

TEST(DataRecovery, MemberOfTheWrongFormTakesItsNewPlayerValueAndTheTextIsKept) {
    eng::MemoryPrefsStore disk = StoreWithBackup();
    std::string text = *disk.GetString(DataModel::kDataKey);
    std::string damaged = text;
    damaged.replace(damaged.find("\"gold\":777"), 10, "\"gold\":\"lots\"");
    damaged.replace(damaged.find("\"tutorialStep\":0"), 16, "\"tutorialStep\":2");
    disk.SetString(DataModel::kDataKey, damaged);
    eng::LogCapture log;
    DataTestWorld world(test::At(2026, 12, 17, 12), &disk);
    EXPECT_EQ(world.model().loadOutcome(), DataModel::LoadOutcome::Loaded);
    EXPECT_EQ(world.data().gold, 500);
    EXPECT_EQ(world.data().tutorialStep, 2);
    EXPECT_EQ(world.prefs().GetString("DATA_corrupt_1"), damaged);
    EXPECT_EQ(world.prefs().GetString(DataModel::kBackupKey), text) << "a damaged text never becomes the backup";
    EXPECT_TRUE(log.Contains("\"gold\""));
}

}  // namespace orbitwing
