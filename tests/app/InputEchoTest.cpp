// The ship's pointer under a scripted two-finger run of the headless runner: its event lines must match
// the recorded golden file line for line, and a bad script is refused before anything runs.
#include <gtest/gtest.h>

#include "tests/app/HeadlessRunOutput.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using orbitwing::testing::RunOutput;

RunOutput RunHeadless(const std::string& args) { return orbitwing::testing::RunHeadlessWith("", args); }

// The lines of `text` that begin with `prefix`, each ending in a newline.
std::string LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) out += line + "\n";
    return out;
}

TEST(InputEcho, TwoFingerScriptMatchesTheGoldenEvents) {
    const std::string data = ORBITWING_TESTDATA;
    RunOutput r = RunHeadless("--scenario input-echo --script " + data + "/two-finger.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream golden(data + "/two-finger.golden");
    ASSERT_TRUE(golden) << "missing two-finger.golden";
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(LinesStartingWith(r.out, "frame "), expected.str());
    EXPECT_NE(r.out.find("\"downs\":1,\"ups\":2"), std::string::npos) << r.out;
}

TEST(InputEcho, ABadScriptIsRefusedWithItsLine) {
    const std::string bad = testing::TempDir() + "/bad-script.txt";
    std::ofstream(bad) << "0.1 down 0 1 2\n0.2 wiggle 0\n";
    RunOutput r = RunHeadless("--scenario input-echo --script " + bad);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("line 2: unknown action \"wiggle\""), std::string::npos) << r.out;
    RunOutput missing = RunHeadless("--scenario input-echo --script " + testing::TempDir() + "/no-such-script.txt");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("cannot read the input script"), std::string::npos) << missing.out;
}

}  // namespace
