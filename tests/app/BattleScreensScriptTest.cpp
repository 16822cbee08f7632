// The UI script run of the battle's screens: every check holds, and each photographed screen (the HUD
// with a banner and with the boss alert, pause, revive, win, lose) is drawn, not blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

const std::string kBattleScript = std::string(ORBITWING_TESTDATA) + "/ui/battle.txt";

TEST(BattleScreensScript, EveryCheckHoldsAndEveryScreenIsDrawn) {
    ORBITWING_SKIP_WITHOUT_SDL();
    std::filesystem::path dir = orbitwing::testing::OwnTempPath("orbitwing-battle-screens-test");
    std::filesystem::remove_all(dir);
    RunOutput r = RunHeadlessWith("", "--scenario ui-script --script " + kBattleScript + " --out " + dir.string() + " --expect failed=0");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("menuLoads", 0), 1);  // try again leaves for the menu once
    nlohmann::json shots = result["panelShots"];
    ASSERT_TRUE(shots.is_array()) << r.out;
    EXPECT_EQ(shots.size(), 6u);
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.value("file", std::string()));
        EXPECT_TRUE(shot.value("written", false));
        EXPECT_GT(shot.value("coverage", 0.0), 0.2);
        EXPECT_GT(shot.value("colours", 0), 100);  // art, text and the battle behind, not flat fills
        EXPECT_GT(std::filesystem::file_size(shot.value("file", std::string())), 5000u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
