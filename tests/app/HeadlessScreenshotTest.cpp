// Screenshots of the headless runner: drawn only when asked for, so every other run needs no video; a
// clear failure when SDL cannot start or the run ends first; a blank screen measured as blank.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

// A video driver that does not exist: SDL cannot start at all.
const std::string kNoVideo = "SDL_VIDEODRIVER=no-such-driver";

TEST(HeadlessScreenshots, RunsWithoutVideoUnlessAScreenshotIsAsked) {
    RunOutput plain = RunHeadlessWith(kNoVideo, "--scenario selftest --seconds 10");
    EXPECT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_FALSE(ResultOf(plain.out).contains("screenshots"));

    RunOutput shot = RunHeadlessWith(kNoVideo, "--scenario selftest --seconds 10 --screenshot /dev/null@1");
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.out.find("screenshots need SDL's software renderer, which could not start"), std::string::npos)
        << shot.out;
    EXPECT_TRUE(ResultOf(shot.out).contains("error")) << shot.out;
}

TEST(HeadlessScreenshots, AScreenNothingDrawsOnIsMeasuredBlank) {
    ORBITWING_SKIP_WITHOUT_SDL();
    RunOutput r = RunHeadlessWith("", "--scenario selftest --seconds 10 --screenshot /dev/null@1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("screenshots", 0), 1);
    ASSERT_TRUE(result["shots"].is_array()) << r.out;
    EXPECT_EQ(result["shots"][0].value("colours", 0), 1);
    EXPECT_EQ(result["shots"][0].value("coverage", 1.0), 0.0);
}

TEST(HeadlessScreenshots, AScreenshotAfterTheRunEndsFailsTheRun) {
    ORBITWING_SKIP_WITHOUT_SDL();
    RunOutput r = RunHeadlessWith("", "--scenario selftest --seconds 10 --screenshot /dev/null@20");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("the run ended before the screenshot /dev/null at 20.000 s"), std::string::npos) << r.out;
    EXPECT_EQ(ResultOf(r.out).value("screenshots", -1), 0);
}

}  // namespace
