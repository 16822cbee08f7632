// The boot run of the headless runner over one save folder, as a phone starts the game day after day:
// a first start goes to the tutorial battle, a later one to the menu behind the app-open offer, and the
// day's eight daily missions drawn at the first start stay the same on every start that day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

class BootSaveFolder {
public:
    BootSaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbitwing-boot-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        path_ = pattern;
    }
    ~BootSaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Boot(const std::string& more) const {
        return "--scenario boot --data-dir " + path_.string() + " --now 2026-12-17T10:00:00+07:00 --seconds 5 " + more;
    }

private:
    std::filesystem::path path_;
};

TEST(BootScenario, AFirstStartGoesToTheTutorialAndLaterStartsToTheMenuKeepingTheDaysMissions) {
    BootSaveFolder folder;
    auto first = RunHeadlessWith("", folder.Boot("--expect scene=Game --expect levelMode=3 --expect appOpenRequested=false"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    nlohmann::json r1 = ResultOf(first.out);
    EXPECT_EQ(r1["dailyMissions"], 8);
    EXPECT_EQ(r1["loading"], false);

    auto second = RunHeadlessWith("", folder.Boot("--set tutorialStep=1 --expect scene=Buffer --expect appOpenRequested=true "
                                                  "--expect firstView=DailyRewardView"));
    ASSERT_EQ(second.exitCode, 0) << second.out;
    nlohmann::json r2 = ResultOf(second.out);
    EXPECT_EQ(r2["levelMode"], 0);
    EXPECT_EQ(r2["view"], "EmptyView") << "the daily reward view is not built yet; the menu stays on what exists";
    EXPECT_EQ(r2["dailyMissionIds"], r1["dailyMissionIds"]);

    auto third = RunHeadlessWith("", folder.Boot("--expect scene=Buffer"));
    ASSERT_EQ(third.exitCode, 0) << third.out;
    EXPECT_EQ(ResultOf(third.out)["dailyMissionIds"], r1["dailyMissionIds"]);
}

}  // namespace
