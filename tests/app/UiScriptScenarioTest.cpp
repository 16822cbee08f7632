// The UI script run of the common dialogs: every check of the script holds, in both languages, and
// every panel it photographs is drawn (not blank); a script with a bad line is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

const std::string kDialogsScript = std::string(ORBITWING_TESTDATA) + "/ui/dialogs.txt";

TEST(UiScriptScenario, TheDialogsScriptPassesEveryCheckHeadless) {
    RunOutput r = RunHeadlessWith("", "--scenario ui-script --script " + kDialogsScript + " --expect failed=0");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_GT(result.value("passed", 0), 50) << r.out;
    EXPECT_EQ(result.value("shotsSkipped", 0), 14);
    EXPECT_EQ(result.value("videos", 0), 2);  // the advert offers asked for their videos
    EXPECT_EQ(result.value("menuLoads", 0), 1);  // skipping the tutorial loads the menu
}

TEST(UiScriptScenario, EveryPanelScreenshotIsDrawn) {
    ORBITWING_SKIP_WITHOUT_SDL();
    std::filesystem::path dir = orbitwing::testing::OwnTempPath("orbitwing-ui-script-test");
    std::filesystem::remove_all(dir);
    RunOutput r = RunHeadlessWith("", "--scenario ui-script --script " + kDialogsScript + " --out " + dir.string() + " --expect failed=0");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json shots = ResultOf(r.out)["panelShots"];
    ASSERT_TRUE(shots.is_array()) << r.out;
    EXPECT_EQ(shots.size(), 14u);
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.value("file", std::string()));
        EXPECT_TRUE(shot.value("written", false));
        EXPECT_GT(shot.value("coverage", 0.0), 0.2);  // a panel covers much of the screen
        EXPECT_GT(shot.value("colours", 0), 60);      // artwork and text, not flat fills
        EXPECT_GT(std::filesystem::file_size(shot.value("file", std::string())), 5000u);
    }
    std::filesystem::remove_all(dir);
}

TEST(UiScriptScenario, AScriptWithAnUnknownCommandIsRefusedWithItsLine) {
    std::filesystem::path bad = orbitwing::testing::OwnTempPath("orbitwing-bad-ui-script.txt");
    std::ofstream(bad) << "# fine\nview SettingView\nfly away\n";
    RunOutput r = RunHeadlessWith("", "--scenario ui-script --script " + bad.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("line 3: unknown command fly"), std::string::npos) << r.out;
    std::filesystem::remove(bad);
}

}  // namespace
