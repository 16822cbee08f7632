// The headless runner as tools and CI call it: its RESULT line, expectations, bad options, and the same
// output for the same seed and options.
#include <gtest/gtest.h>

#include "tests/app/HeadlessRunOutput.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

using orbitwing::testing::RunOutput;

RunOutput RunHeadless(const std::string& args) { return orbitwing::testing::RunHeadlessWith("", args); }

std::string ResultLine(const std::string& out) {
    size_t at = out.find("RESULT {");
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

TEST(HeadlessRunner, SelftestPassesAndIsIdenticalOverTwoRuns) {
    RunOutput a = RunHeadless("--scenario selftest --seed 7 --seconds 10 --expect frames=600 --expect sceneLoaded=true");
    RunOutput b = RunHeadless("--scenario selftest --seed 7 --seconds 10");
    EXPECT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(b.exitCode, 0) << b.out;
    ASSERT_FALSE(ResultLine(a.out).empty()) << a.out;
    EXPECT_EQ(ResultLine(a.out), ResultLine(b.out));
    EXPECT_NE(a.out.find("\"kept\":true"), std::string::npos);
    EXPECT_NE(a.out.find("\"prefs\":true"), std::string::npos);
}

TEST(HeadlessRunner, SeedDrivesTheGameplayStream) {
    auto draw = [](const char* seed) {
        std::string line = ResultLine(RunHeadless(std::string("--scenario selftest --frames 1 --seed ") + seed).out);
        size_t at = line.find("\"gameplayDraw\":");
        return at == std::string::npos ? std::string() : line.substr(at, line.find(',', at) - at);
    };
    EXPECT_FALSE(draw("7").empty());
    EXPECT_EQ(draw("7"), draw("7"));
    EXPECT_NE(draw("7"), draw("8"));
}

TEST(HeadlessRunner, FailedExpectationExitsOneAndSaysWhy) {
    RunOutput r = RunHeadless("--scenario selftest --frames 10 --expect frames=11 --expect nosuch=1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("EXPECT FAILED frames: expected 11, got 10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("EXPECT FAILED nosuch"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, BadOptionsExitTwoWithUsage) {
    const char* cases[] = {"--scenario nosuch", "--scenario selftest --frames x", "--scenario selftest --bogus 1",
                           "--scenario selftest --now yesterday", "--scenario selftest --screenshot shot.png",
                           "--scenario selftest --dt 0", "--scenario selftest --set gold=5"};
    for (const char* c : cases) {
        RunOutput r = RunHeadless(c);
        EXPECT_EQ(r.exitCode, 2) << c << "\n" << r.out;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << c;
    }
}

}  // namespace
