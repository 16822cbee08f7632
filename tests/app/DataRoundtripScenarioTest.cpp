// The data-roundtrip run of the headless runner over a real save folder: the first start stores the
// new-player document exactly, a start on the next day reports the daily reset, --set changes the
// stored document, and damaged saves are recovered.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// One finished run. exitCode stays -1 if the runner could not be started or was killed by a
// signal; result stays null if no RESULT line was printed.
struct RunResult {
    int exitCode = -1;
    nlohmann::json result;  // the RESULT line
    std::string out;
};

RunResult Headless(const std::string& args) {
    RunResult r;
    // Stderr is merged into the same text, so the tests can search for a message whichever stream
    // it went to.
    std::string command = std::string(ORBITWING_HEADLESS_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t at = r.out.find("RESULT ");
    // The JSON starts 7 characters after the match, the length of "RESULT ", and ends before the
    // newline: a match at 100 with the newline at 150 takes 43 characters from 107. Parsing with
    // exceptions off turns malformed text into a discarded value instead of a throw.
    if (at != std::string::npos) r.result = nlohmann::json::parse(r.out.substr(at + 7, r.out.find('\n', at) - at - 7), nullptr, false);
    return r;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh save folder, removed at the end of the test.
class SaveFolder {
public:
    SaveFolder() {
        // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
        // string and path_ can be taken from it only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "orbitwing-roundtrip-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        path_ = pattern;
    }
    ~SaveFolder() {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Calls on one SaveFolder share its directory, so successive runs act as successive starts of
    // one player, with `now` choosing the day.
    std::string Args(const char* now) const { return "--scenario data-roundtrip --data-dir " + path_.string() + " --now " + now; }
    nlohmann::json Prefs() const { return nlohmann::json::parse(ReadFile(path_ / "prefs.json"), nullptr, false); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(DataRoundtripScenario, FirstStartStoresTheGoldenDocumentAndTheNextDayResets) {
    SaveFolder folder;
    RunResult first = Headless(folder.Args("2026-12-17T10:00:00+07:00"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(first.result["created"], true);
    EXPECT_EQ(first.result["dailyReset"], false);
    // DATA holds the document as a string inside the store's own JSON, so this compares the text
    // byte for byte, key order and spacing included.
    EXPECT_EQ(folder.Prefs()["DATA"], ReadFile(std::string(ORBITWING_TESTDATA) + "/player/new-player.json"));

    RunResult nextDay = Headless(folder.Args("2026-12-18T10:00:00+07:00"));
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.out;
    EXPECT_EQ(nextDay.result["outcome"], "loaded");
    EXPECT_EQ(nextDay.result["dailyReset"], true);
    EXPECT_EQ(nextDay.result["lastLoginDate"], "2026-12-17T00:00:00+07:00") << "only a claim moves the date";

    // The stored date is still the 17th, so a start at 23:00 on the 17th is the same day although
    // a run on the 18th came between.
    RunResult sameDay = Headless(folder.Args("2026-12-17T23:00:00+07:00"));
    EXPECT_EQ(sameDay.result["dailyReset"], false) << sameDay.out;
}

TEST(DataRoundtripScenario, SetChangesTheStoredDocumentBeforeTheStart) {
    SaveFolder folder;
    // The folder is new, and a first start reports no reset by itself; the login date set to the
    // day before `now` is what makes dailyReset true.
    RunResult set = Headless(folder.Args("2026-12-18T10:00:00+07:00") +
                       " --set gold=1234 --set setting/isMusicOn=false --set login/lastLoginDate=2026-12-17T00:00:00+07:00");
    ASSERT_EQ(set.exitCode, 0) << set.out;
    EXPECT_EQ(set.result["gold"], 1234);
    EXPECT_EQ(set.result["dailyReset"], true);
    // Two parses are needed: Prefs reads the store, and this reads the document held in it as
    // text.
    nlohmann::json data = nlohmann::json::parse(folder.Prefs()["DATA"].get<std::string>());
    EXPECT_EQ(data["setting"]["isMusicOn"], false);

    // An unknown field, a word for a number and a number for a switch: each is refused with exit
    // code 1 and a message naming the option.
    for (const char* bad : {"--set silver=5", "--set gold=lots", "--set setting/isMusicOn=3"}) {
        RunResult r = Headless(folder.Args("2026-12-18T10:00:00+07:00") + " " + bad);
        EXPECT_EQ(r.exitCode, 1) << bad << "\n" << r.out;
        EXPECT_NE(r.out.find("--set"), std::string::npos) << r.out;
    }
}

TEST(DataRoundtripScenario, DamagedSavesAreRecovered) {
    SaveFolder folder;
    // The unusual gold amount marks this save, so a later 4321 shows that the player's progress
    // came back and not a new document.
    ASSERT_EQ(Headless(folder.Args("2026-12-17T10:00:00+07:00") + " --set gold=4321").exitCode, 0);
    ASSERT_EQ(Headless(folder.Args("2026-12-17T11:00:00+07:00")).exitCode, 0);  // keeps the backup

    // The document inside the store damaged: the previous good copy is used and the text kept.
    nlohmann::json prefs = folder.Prefs();
    // The store stays valid JSON; only the document text inside it is cut short.
    prefs["DATA"] = "{\"gold\":12";
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the next run opens it.
    std::ofstream(folder.path() / "prefs.json", std::ios::binary | std::ios::trunc) << prefs.dump();
    RunResult restored = Headless(folder.Args("2026-12-17T12:00:00+07:00"));
    ASSERT_EQ(restored.exitCode, 0) << restored.out;
    EXPECT_EQ(restored.result["outcome"], "restored");
    EXPECT_EQ(restored.result["gold"], 4321);
    EXPECT_EQ(folder.Prefs()["DATA_corrupt_1"], "{\"gold\":12");

    // The store's file itself truncated: the store falls back to its previous file.
    std::string file = ReadFile(folder.path() / "prefs.json");
    // A third of the file cannot be complete JSON, so this time the store itself is unreadable,
    // not just its document.
    std::ofstream(folder.path() / "prefs.json", std::ios::binary | std::ios::trunc) << file.substr(0, file.size() / 3);
    RunResult reopened = Headless(folder.Args("2026-12-17T13:00:00+07:00"));
    ASSERT_EQ(reopened.exitCode, 0) << reopened.out;
    EXPECT_EQ(reopened.result["gold"], 4321);
}

TEST(DataRoundtripScenario, ADocumentThatIsNotATextIsRecoveredFromTheBackup) {
    SaveFolder folder;
    ASSERT_EQ(Headless(folder.Args("2026-12-17T10:00:00+07:00") + " --set gold=4321").exitCode, 0);
    ASSERT_EQ(Headless(folder.Args("2026-12-17T11:00:00+07:00")).exitCode, 0);  // keeps the backup
    nlohmann::json prefs = folder.Prefs();
    prefs["DATA"] = nlohmann::json::parse(prefs["DATA"].get<std::string>());  // an object, not its text
    std::ofstream(folder.path() / "prefs.json", std::ios::binary | std::ios::trunc) << prefs.dump();
    RunResult restored = Headless(folder.Args("2026-12-17T12:00:00+07:00"));
    ASSERT_EQ(restored.exitCode, 0) << restored.out;
    EXPECT_EQ(restored.result["outcome"], "restored");
    EXPECT_EQ(restored.result["gold"], 4321);
    // The kept copy is a string again, so it is parsed before comparing: the content must match
    // the object, whatever its spacing.
    EXPECT_EQ(nlohmann::json::parse(folder.Prefs()["DATA_corrupt_1"].get<std::string>()), prefs["DATA"]);
}

TEST(DataRoundtripScenario, ASaveFolderThatCannotBeWrittenIsInTheResult) {
    SaveFolder folder;
    RunResult fine = Headless(folder.Args("2026-12-17T10:00:00+07:00"));
    EXPECT_EQ(fine.result["saveWritable"], true) << fine.out;

    // A plain file at this path stops a folder being made there even for root, whom missing write
    // permission would not stop.
    const std::string blocked = (folder.path() / "blocked").string();
    std::ofstream(blocked) << "a file where the save folder should be";
    RunResult lost = Headless("--scenario data-roundtrip --data-dir " + blocked);
    // An unwritable save does not fail the run: it still exits with 0, and the trouble shows only
    // in saveWritable and the printed message.
    EXPECT_EQ(lost.exitCode, 0) << lost.out;
    EXPECT_EQ(lost.result["saveWritable"], false) << lost.out;
    EXPECT_NE(lost.out.find("progress cannot be saved"), std::string::npos) << lost.out;
}
