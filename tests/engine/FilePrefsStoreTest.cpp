// Durability of the desktop preference store: what survives a kill, and how a damaged file is recovered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/prefs/FilePrefsStore.h"

namespace fs = std::filesystem;
using eng::FilePrefsStore;
using Outcome = FilePrefsStore::OpenOutcome;

namespace {

// Stands for player progress, which must never appear in a log line.
constexpr const char* kProgress = R"({"gold":98765,"ships":[1,2]})";

// Each test gets its own parent folder with the store one level below it. Neither level exists
// after SetUp, so tests that place files by hand must create the directory first.
class FilePrefsStoreTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("orbitwing-prefs-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                   "save";
    fs::path file = dir / "prefs.json";
    fs::path tmp = dir / "prefs.json.tmp";
    fs::path bak = dir / "prefs.json.bak";

    void SetUp() override { fs::remove_all(dir.parent_path()); }
    void TearDown() override { fs::remove_all(dir.parent_path()); }

    // Binary mode keeps the bytes as they are, which the byte-for-byte comparisons rely on. A file
    // that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The ordered variant keeps keys as they stand in the file, so tests can check their order; a
    // plain nlohmann json object would sort them. Malformed text throws and fails the test.
    static nlohmann::ordered_json Parse(const fs::path& p) { return nlohmann::ordered_json::parse(Read(p)); }

    // A store holding "DATA" = v1 and then v2, so prefs.json has v2 and prefs.json.bak has v1.
    void WriteTwoGenerations() {
        // The first set creates prefs.json, and the second moves that content to the backup. The
        // store is closed on return, so callers can damage the files and open a new one.
        FilePrefsStore s(dir);
        s.SetString("DATA", "v1");
        s.SetString("DATA", "v2");
    }

    // Looks for fragments of the values the tests store: "gold" from the progress text and "v1"
    // from the first generation. Key names such as DATA may be logged.
    static void ExpectNoValueLogged(const eng::LogCapture& log) {
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find("gold"), std::string::npos) << line;
            EXPECT_EQ(line.find("v1"), std::string::npos) << line;
        }
    }
};

}  // namespace

TEST_F(FilePrefsStoreTest, CreatesTheDataDirectoryAndStartsFresh) {
    ASSERT_FALSE(fs::exists(dir.parent_path()));
    eng::LogCapture log;
    FilePrefsStore s(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(s.outcome(), Outcome::Fresh);
    EXPECT_EQ(s.FilePath(), file);
    EXPECT_FALSE(fs::exists(file));  // nothing is written until something is set
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilePrefsStoreTest, EverySetIsOnDiskInFirstSetOrderBeforeItReturns) {
    FilePrefsStore s(dir);
    // The progress is JSON itself but is stored as one string value, so it comes back as the same
    // text and not as a nested object.
    s.SetString("DATA", kProgress);
    s.SetInt("appOpenCount", 3);
    s.SetInt("openApp", 1);
    // Read the file while the store is still open: nothing waits for Save() or the destructor.
    auto onDisk = Parse(file);
    ASSERT_TRUE(onDisk.is_object());
    std::vector<std::string> keys;
    for (auto it = onDisk.begin(); it != onDisk.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"DATA", "appOpenCount", "openApp"}));
    EXPECT_EQ(onDisk["DATA"], kProgress);
    EXPECT_EQ(onDisk["appOpenCount"], 3);
    // The temporary file exists only during a write; a finished commit leaves none behind.
    EXPECT_FALSE(fs::exists(tmp));

    s.SetInt("appOpenCount", 4);  // an update keeps its place
    s.DeleteKey("openApp");
    onDisk = Parse(file);
    EXPECT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk.begin().key(), "DATA");
    EXPECT_EQ(onDisk["appOpenCount"], 4);

    FilePrefsStore reopened(dir);
    EXPECT_EQ(reopened.outcome(), Outcome::Loaded);
    EXPECT_EQ(reopened.GetString("DATA"), kProgress);
    EXPECT_EQ(reopened.GetInt("appOpenCount", 0), 4);
    EXPECT_FALSE(reopened.HasKey("openApp"));
}

TEST_F(FilePrefsStoreTest, BackupHoldsThePreviousGeneration) {
    WriteTwoGenerations();
    EXPECT_EQ(Parse(file)["DATA"], "v2");
    EXPECT_EQ(Parse(bak)["DATA"], "v1");
    {
        // Opening alone does not shift the generations. The single set after loading v2 writes v3
        // and pushes v2 into the backup, replacing v1.
        FilePrefsStore s(dir);
        s.SetString("DATA", "v3");
    }
    EXPECT_EQ(Parse(file)["DATA"], "v3");
    EXPECT_EQ(Parse(bak)["DATA"], "v2");
}

TEST_F(FilePrefsStoreTest, AKillBeforeTheCommitLeavesThePreviousFileWhole) {
    {
        FilePrefsStore s(dir);
        s.SetString("DATA", "before");
        s.SetInt("appOpenCount", 1);
        // Taken after both sets, so it is the last committed state that the interrupted write must
        // leave untouched.
        const std::string committed = Read(file);

        int calls = 0;
        // The hook runs once the temporary file is complete and before it takes the place of
        // prefs.json. Returning false abandons the commit there, leaving the disk as a kill at
        // that moment would.
        s.SetBeforeCommitHook([&] {
            ++calls;
            return false;  // the process dies here
        });
        s.SetString("DATA", "after");
        EXPECT_EQ(calls, 1);
        // The store still knows that memory is ahead of the disk, although the set call returned
        // normally.
        EXPECT_TRUE(s.HasUnsavedChanges());
        EXPECT_EQ(Read(file), committed);  // byte for byte
        ASSERT_TRUE(fs::exists(tmp));
        EXPECT_EQ(Parse(tmp)["DATA"], "after");  // the new text was complete, just never committed
    }
    eng::LogCapture log;
    FilePrefsStore reopened(dir);
    EXPECT_EQ(reopened.outcome(), Outcome::Loaded);
    EXPECT_EQ(reopened.GetString("DATA"), "before");
    EXPECT_EQ(reopened.GetInt("appOpenCount", 0), 1);
    // The leftover temporary file is reported but not used, and the committed file still counts as
    // an ordinary load.
    EXPECT_TRUE(log.Contains("prefs.json.tmp"));

    reopened.SetString("DATA", "again");  // the next write replaces the stale tmp and commits
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_EQ(FilePrefsStore(dir).GetString("DATA"), "again");
}

TEST_F(FilePrefsStoreTest, ATmpFileAloneIsNeverTakenAsCommitted) {
    fs::create_directories(dir);
    // The content is valid JSON on purpose: it is refused because it was not committed, not
    // because it cannot be read.
    Write(tmp, R"({"DATA":"uncommitted"})");
    eng::LogCapture log;
    FilePrefsStore s(dir);
    EXPECT_EQ(s.outcome(), Outcome::Fresh);
    EXPECT_FALSE(s.HasKey("DATA"));
}

TEST_F(FilePrefsStoreTest, DamagedFileIsKeptAsideAndTheBackupRestored) {
    // The last sample contains NUL bytes, so its length of 5 is given; otherwise the string would
    // end before its first byte.
    const std::string damage[] = {
        "",                               // zero length after a crash on a file system without ordering
        R"({"DATA":"{\"gold\":98765)",    // cut off mid-write
        "[1,2,3]",                        // valid JSON, not an object
        "\"98765\"",
        std::string("\0\0\0\xFF\xFE", 5),
    };
    for (const std::string& bytes : damage) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Clearing the folder frees the name prefs.json.corrupt-1 again, so each round can expect
        // the number 1.
        fs::remove_all(dir);
        WriteTwoGenerations();
        Write(file, bytes);

        eng::LogCapture log;
        FilePrefsStore s(dir);
        EXPECT_EQ(s.outcome(), Outcome::RestoredFromBackup);
        // The damaged file held v2, so recovery goes back one generation: the latest change is
        // lost but everything before it is kept.
        EXPECT_EQ(s.GetString("DATA"), "v1");
        EXPECT_EQ(Read(dir / "prefs.json.corrupt-1"), bytes);  // kept exactly as found
        EXPECT_TRUE(log.Contains("prefs.json"));
        EXPECT_TRUE(log.Contains("prefs.json.corrupt-1"));
        EXPECT_TRUE(log.Contains("prefs.json.bak"));
        ExpectNoValueLogged(log);

        // prefs.json is whole again at once, so a second kill before any Set loses nothing.
        EXPECT_EQ(Parse(file)["DATA"], "v1");
        // The second open reports Loaded and not another restore, which shows that the first one
        // repaired the file on disk and not just its own memory.
        FilePrefsStore again(dir);
        EXPECT_EQ(again.outcome(), Outcome::Loaded);
        EXPECT_EQ(again.GetString("DATA"), "v1");
    }
}

// A damaged file takes the first free number: with 1 and 2 in use it becomes corrupt-3, and the
// older copies keep their content.
TEST_F(FilePrefsStoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
    WriteTwoGenerations();
    Write(dir / "prefs.json.corrupt-1", "first");
    Write(dir / "prefs.json.corrupt-2", "second");
    Write(file, "third{");
    eng::LogCapture log;
    FilePrefsStore s(dir);
    EXPECT_EQ(Read(dir / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(Read(dir / "prefs.json.corrupt-2"), "second");
    EXPECT_EQ(Read(dir / "prefs.json.corrupt-3"), "third{");
}

TEST_F(FilePrefsStoreTest, NoReadableCopyStartsEmptyAndKeepsBothAside) {
    fs::create_directories(dir);
    Write(file, R"({"DATA":"{\"gold\":98765)");
    Write(bak, "not json either");
    eng::LogCapture log;
    FilePrefsStore s(dir);
    // StartedEmpty is distinct from Fresh: data existed but none of it could be read. Fresh means
    // that there was no committed file to begin with.
    EXPECT_EQ(s.outcome(), Outcome::StartedEmpty);
    EXPECT_FALSE(s.HasKey("DATA"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt-1"));
    // The damaged backup gets a numbered name of its own, so later writes that rotate the backup
    // do not destroy it.
    EXPECT_EQ(Read(dir / "prefs.json.bak.corrupt-1"), "not json either");
    EXPECT_TRUE(log.Contains("starting with empty preferences"));
    ExpectNoValueLogged(log);

    s.SetInt("appOpenCount", 1);  // and carries on normally
    EXPECT_EQ(FilePrefsStore(dir).GetInt("appOpenCount", 0), 1);
}

TEST_F(FilePrefsStoreTest, MissingFileWithABackupRestoresIt) {
    WriteTwoGenerations();
    // Leaves the folder with only the backup, as if prefs.json had vanished. This must not be
    // mistaken for a first start, which would drop the saved data.
    fs::remove(file);
    eng::LogCapture log;
    FilePrefsStore s(dir);
    EXPECT_EQ(s.outcome(), Outcome::RestoredFromBackup);
    EXPECT_EQ(s.GetString("DATA"), "v1");
    EXPECT_TRUE(log.Contains("prefs.json.bak"));
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(FilePrefsStoreTest, AFailedWriteIsLoggedByKeyAndRetriedBySave) {
    FilePrefsStore s(dir);
    s.SetString("DATA", "v1");
    // A directory under the temporary file's name makes opening it for writing fail whatever the
    // user's permissions are.
    fs::create_directory(tmp);  // the temporary file cannot be created, even for root
    {
        eng::LogCapture log;
        s.SetString("DATA", kProgress);
        EXPECT_TRUE(s.HasUnsavedChanges());
        EXPECT_FALSE(s.IsWritable());
        EXPECT_TRUE(log.Contains("key 'DATA'"));
        EXPECT_TRUE(log.Contains("prefs.json.tmp"));
        ExpectNoValueLogged(log);
    }
    EXPECT_EQ(s.GetString("DATA"), kProgress);  // the game keeps running on what it set
    EXPECT_EQ(Parse(file)["DATA"], "v1");

    // With the obstacle gone, Save writes the value still held in memory, so the caller does not
    // have to set it again.
    fs::remove(tmp);
    s.Save();
    EXPECT_FALSE(s.HasUnsavedChanges());
    EXPECT_TRUE(s.IsWritable());
    EXPECT_EQ(FilePrefsStore(dir).GetString("DATA"), kProgress);
}

TEST_F(FilePrefsStoreTest, ForeignValuesInTheFileReadAsDefaults) {
    fs::create_directories(dir);
    Write(file, R"({"big": 5000000000, "neg": -7, "real": 1.5, "list": [1], "flag": true, "name": "x"})");
    FilePrefsStore s(dir);
    EXPECT_EQ(s.outcome(), Outcome::Loaded);
    EXPECT_EQ(s.GetInt("big", -1), -1);
    EXPECT_EQ(s.GetInt("neg", 0), -7);
    EXPECT_EQ(s.GetInt("real", -1), -1);
    EXPECT_EQ(s.GetInt("flag", -1), -1);
    EXPECT_EQ(s.GetString("list"), std::nullopt);
    EXPECT_TRUE(s.HasKey("list"));
    // Whatever a key holds can still be kept as text.
    EXPECT_EQ(s.GetAsText("list"), "[1]");
    EXPECT_EQ(s.GetAsText("big"), "5000000000");
    EXPECT_EQ(s.GetAsText("flag"), "true");
    // A string comes back bare, without the quotes it has in the file, while other kinds come back
    // as their JSON text.
    EXPECT_EQ(s.GetAsText("name"), "x");
    EXPECT_EQ(s.GetAsText("none"), std::nullopt);
    s.SetInt("real", 2);  // kept entries survive the rewrite
    // A set rewrites the whole file, so entries that no typed getter can read must be carried
    // along or they would be lost.
    EXPECT_EQ(Parse(file)["list"], nlohmann::ordered_json::array({1}));
}

TEST_F(FilePrefsStoreTest, TextThatIsNotUtf8DoesNotStopTheWrite) {
    FilePrefsStore s(dir);
    // The literal is split because "b" is a hex digit: written as one piece, the escape would
    // swallow it and no longer mean the single byte FF.
    s.SetString("name", "bad\xFF" "byte");
    s.SetInt("after", 1);
    EXPECT_FALSE(s.HasUnsavedChanges());
    FilePrefsStore reopened(dir);
    // The second key proves that one bad string does not block later writes, as the whole file is
    // serialised each time.
    EXPECT_EQ(reopened.GetInt("after", 0), 1);
    EXPECT_EQ(reopened.GetString("name"), "bad\xEF\xBF\xBD" "byte");  // U+FFFD in place of the bad byte
}

TEST_F(FilePrefsStoreTest, ADataDirectoryThatCannotBeWrittenIsFoundOnOpen) {
    // A file where the directory should be: no write can land there, even for root.
    fs::create_directories(dir.parent_path());
    // The path that should be the store's folder now names a regular file, so the directory cannot
    // be created.
    Write(dir, "not a folder");
    eng::LogCapture log;
    FilePrefsStore s(dir);
    // Checked before any set, so a caller can learn at startup that nothing will be kept.
    EXPECT_FALSE(s.IsWritable());
    EXPECT_TRUE(log.Contains("cannot be written"));
    s.SetString("DATA", kProgress);
    EXPECT_FALSE(s.IsWritable());
    EXPECT_EQ(s.GetString("DATA"), kProgress) << "the game runs on what it set";
    ExpectNoValueLogged(log);
}

TEST_F(FilePrefsStoreTest, AReadOnlyDataDirectoryIsFoundOnOpen) {
    fs::create_directories(dir);
    // Read and search permission without write: the folder can be opened and listed, but no file
    // can be created in it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so a trial write decides whether the test means anything
    // for this user. Both the skip and the normal path restore the permissions.
    if (std::ofstream(dir / "probe")) {  // root writes anyway
        fs::remove(dir / "probe");
        fs::permissions(dir, fs::perms::owner_all);
        GTEST_SKIP() << "this user can write to a read-only directory";
    }
    eng::LogCapture log;
    FilePrefsStore s(dir);
    EXPECT_FALSE(s.IsWritable());
    EXPECT_TRUE(log.Contains("cannot be written"));
    // Restored so that TearDown can delete whatever the folder holds.
    fs::permissions(dir, fs::perms::owner_all);
}
