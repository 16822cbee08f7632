// The sample panel as the headless runner shows it: a scripted tap reaches its button headless, and the
// screenshot of the panel is not blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

// The path is joined into the argument text without quotes, and both parts come from the build and
// this line, so nothing is created or removed by the test itself.
const std::string kScript = std::string(ORBITWING_TESTDATA) + "/ui-claim.txt";

// The --expect option lets the exit code carry the check, and the JSON result is then read again.
// The default of -1 makes an absent count fail: with 0, a result that lacks rowClicks would pass.
TEST(UiSampleScenario, AScriptedTapClicksTheClaimButtonWithoutADisplay) {
    RunOutput r = RunHeadlessWith("", "--scenario ui-sample --script " + kScript + " --expect claims=1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("claims", -1), 1) << r.out;
    EXPECT_EQ(result.value("rowClicks", -1), 0) << r.out;
    EXPECT_GT(result.value("graphics", 0), 15);
}

TEST(UiSampleScenario, ScreenshotShowsThePanel) {
    ORBITWING_SKIP_WITHOUT_SDL();
    std::string png = orbitwing::testing::OwnTempPath("orbitwing-ui-sample-test.png").string();
    // A picture left by an earlier run would satisfy the exists check at the end, so it goes
    // first.
    std::filesystem::remove(png);
    RunOutput r = RunHeadlessWith("", "--scenario ui-sample --screenshot " + png + "@1.0");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_GT(result.value("drawnQuads", 0), 50) << r.out;
    // Without a list of shots the test stops here and prints the run's output; going on would call
    // value() on a null element, which throws.
    ASSERT_TRUE(result["shots"].is_array()) << r.out;
    const nlohmann::json& shot = result["shots"][0];
    EXPECT_TRUE(shot.value("written", false));
    EXPECT_GT(shot.value("coverage", 0.0), 0.5) << r.out;
    EXPECT_GT(shot.value("colours", 0), 100) << r.out;
    EXPECT_TRUE(std::filesystem::exists(png));
    std::filesystem::remove(png);
}

}  // namespace
