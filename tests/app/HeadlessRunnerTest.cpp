// The headless runner as tools and CI call it: its RESULT line, expectations, bad options, and the same
// output for the same seed and options.
#include <gtest/gtest.h>

#include "app/ResultExpect.h"
#include "tests/app/HeadlessRunOutput.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

using orbitwing::testing::RunOutput;

// Runs with no extra environment assignments. The output holds stdout and stderr together, so the
// tests can search it for error messages as well as for the RESULT line. An exit code of -1 means
// the command could not be started or did not exit normally.
RunOutput RunHeadless(const std::string& args) { return orbitwing::testing::RunHeadlessWith("", args); }

// Cuts out the raw text from "RESULT {" up to the newline, or to the end of the output if no
// newline follows. Comparing this text is stricter than comparing parsed JSON: key order and
// number formatting must match too. Empty when there is no such line.
std::string ResultLine(const std::string& out) {
    size_t at = out.find("RESULT {");
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

TEST(HeadlessRunner, SelftestPassesAndIsIdenticalOverTwoRuns) {
    // Only the first run carries expectations, so the comparison below also shows that --expect
    // leaves the RESULT line unchanged. The 600 frames in 10 seconds make 60 frames a second.
    RunOutput a = RunHeadless("--scenario selftest --seed 7 --seconds 10 --expect frames=600 --expect sceneLoaded=true");
    RunOutput b = RunHeadless("--scenario selftest --seed 7 --seconds 10");
    EXPECT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(b.exitCode, 0) << b.out;
    // Two runs without a RESULT line would both give an empty string and compare equal, so that
    // case has to stop here.
    ASSERT_FALSE(ResultLine(a.out).empty()) << a.out;
    EXPECT_EQ(ResultLine(a.out), ResultLine(b.out));
    EXPECT_NE(a.out.find("\"kept\":true"), std::string::npos);
    EXPECT_NE(a.out.find("\"prefs\":true"), std::string::npos);
}

TEST(HeadlessRunner, SeedDrivesTheGameplayStream) {
    // Gives the key and its value as text, cut before the next comma, or an empty string when the
    // key is absent.
    auto draw = [](const char* seed) {
        std::string line = ResultLine(RunHeadless(std::string("--scenario selftest --frames 1 --seed ") + seed).out);
        size_t at = line.find("\"gameplayDraw\":");
        return at == std::string::npos ? std::string() : line.substr(at, line.find(',', at) - at);
    };
    // Without this check, a missing key would satisfy the equality on the next line.
    EXPECT_FALSE(draw("7").empty());
    EXPECT_EQ(draw("7"), draw("7"));
    EXPECT_NE(draw("7"), draw("8"));
}

TEST(HeadlessRunner, FailedExpectationExitsOneAndSaysWhy) {
    // One expectation has a wrong value and the other names a key that is not in the result. Both
    // must be reported, so checking may not stop at the first failure.
    RunOutput r = RunHeadless("--scenario selftest --frames 10 --expect frames=11 --expect nosuch=1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("EXPECT FAILED frames: expected 11, got 10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("EXPECT FAILED nosuch"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, BadOptionsExitTwoWithUsage) {
    // Refused options exit with 2, while a run that fails its expectations exits with 1.
    const char* cases[] = {"--scenario nosuch", "--scenario selftest --frames x", "--scenario selftest --bogus 1",
                           "--scenario selftest --now yesterday", "--scenario selftest --screenshot shot.png",
                           "--scenario selftest --dt 0", "--scenario selftest --set gold=5",
                           "--scenario selftest --frames 10 --seconds 1"};
    for (const char* c : cases) {
        RunOutput r = RunHeadless(c);
        EXPECT_EQ(r.exitCode, 2) << c << "\n" << r.out;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << c;
    }
}

TEST(HeadlessRunner, FramesWithSecondsIsRefusedWithAReason) {
    RunOutput r = RunHeadless("--scenario selftest --seconds 1 --frames 10");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("--frames and --seconds"), std::string::npos) << r.out;
    // The refusal comes without any RESULT line, so a caller cannot mistake it for a finished run.
    EXPECT_EQ(r.out.find("RESULT {"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, HelpPrintsUsageAndExitsZero) {
    for (const char* args : {"--help", "--scenario selftest --help"}) {
        RunOutput r = RunHeadless(args);
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("usage: orbitwing-headless"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--expect"), std::string::npos) << r.out;
        EXPECT_TRUE(orbitwing::testing::ResultOf(r.out).empty()) << r.out;
    }
}

TEST(HeadlessRunner, ExpectComparesNumbersAsNumbers) {
    // No --seed is passed, so seed=1 also pins the default seed.
    RunOutput r = RunHeadless("--scenario selftest --seconds 10 --expect seconds=10 --expect frames=600.0 --expect seed=1");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    RunOutput wrong = RunHeadless("--scenario selftest --seconds 10 --expect seconds=10.01");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.out.find("EXPECT FAILED seconds: expected 10.01, got 10.0"), std::string::npos) << wrong.out;
}

// Frames longer than the engine's longest step move its clock by that step only; the RESULT and
// --seconds follow the engine's clock, not frames x dt.
TEST(HeadlessRunner, SecondsAreTheEngineClock) {
    // Three frames of 0.5 s would add up to 1.5 s, but the clock reads 1.0, so each frame moves it
    // by a third of a second.
    nlohmann::json three = orbitwing::testing::ResultOf(RunHeadless("--scenario selftest --dt 0.5 --frames 3").out);
    EXPECT_EQ(three.value("seconds", -1.0), 1.0) << three.dump();
    nlohmann::json two = orbitwing::testing::ResultOf(RunHeadless("--scenario selftest --dt 0.5 --seconds 2").out);
    // At a third of a second per frame, 2 s take 6 frames; counting frames x dt would stop after
    // 4.
    EXPECT_EQ(two.value("frames", -1), 6) << two.dump();
    EXPECT_EQ(two.value("seconds", -1.0), 2.0) << two.dump();
}

TEST(HeadlessRunnerExpect, DottedPathsAndNumbers) {
    // The seed is the largest unsigned 64-bit value, which neither a signed integer nor a double
    // holds exactly.
    const nlohmann::ordered_json result = nlohmann::ordered_json::parse(R"({
        "seconds": 10.0, "frames": 600, "seed": 18446744073709551615, "won": true, "mode": "NORMAL",
        "data": {"currentLevel": 2, "ships": [{"id": 3}]},
        "attacks": {"Boss_10_Skill_2": {"shots": 32}}, "a.b": 1})");
    // Each path here must exist in the result; matches says whether the expected text should agree
    // with the value found there.
    struct Case {
        const char* path;
        const char* expected;
        bool matches;
    };
    // Numbers match by value, so 6e2 equals 600, but -1 must not wrap round to the largest seed. A
    // boolean does not match 1, text is case-sensitive, and a word against a number is a mismatch.
    const Case cases[] = {
        {"seconds", "10", true},          {"seconds", "10.0", true},      {"seconds", "10.5", false},
        {"frames", "600", true},          {"frames", "6e2", true},        {"frames", "601", false},
        {"seed", "18446744073709551615", true}, {"seed", "-1", false},
        {"won", "true", true},            {"won", "1", false},            {"mode", "NORMAL", true},
        {"data.currentLevel", "2", true}, {"data.currentLevel", "3", false},
        {"data.ships.0.id", "3", true},   {"attacks.Boss_10_Skill_2.shots", "32", true},
        {"seconds", "ten", false},        {"mode", "normal", false},
    };
    for (const Case& c : cases) {
        const nlohmann::ordered_json* actual = orbitwing::FindResultPath(result, c.path);
        ASSERT_NE(actual, nullptr) << c.path;
        EXPECT_EQ(orbitwing::ResultValueMatches(*actual, c.expected), c.matches) << c.path << "=" << c.expected;
    }
    // A path fails when it goes on past a plain number, or when an array index is negative or
    // beyond the end (ships has only index 0). The key "a.b" exists but cannot be reached, because
    // a dot separates path steps.
    for (const char* missing : {"nosuch", "data.nosuch", "data.currentLevel.x", "data.ships.1", "data.ships.-1", "a.b"}) {
        EXPECT_EQ(orbitwing::FindResultPath(result, missing), nullptr) << missing;
    }
}

}  // namespace
