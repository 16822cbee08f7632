// The play run of a whole level: the same command gives the same battle every time, and beside its
// figures it reports how fast the run went, timed by the runner from the battle's start to its result.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

TEST(PlayScenario, TwoRunsDifferOnlyInTheirTimingWhichSaysHowFastTheBattleRan) {
    const std::string level = "--scenario play --level 1 --difficulty 1 --autopilot --seed 42 --expect view=WinView";
    auto a = RunHeadlessWith("", level);
    auto b = RunHeadlessWith("", level);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(b.exitCode, 0) << b.out;
    nlohmann::json ra = ResultOf(a.out), rb = ResultOf(b.out);

    const nlohmann::json timing = ra["timing"];
    ASSERT_TRUE(timing.is_object()) << a.out;
    for (const char* key : {"bootSeconds", "loadSeconds", "battleSeconds", "battleGameSeconds", "realtimeRatio"})
        EXPECT_GT(timing.value(key, 0.0), 0.0) << key;
    // The game time is the battle's own, from its scene to the win view: the run less its start, about
    // the battle's play time (which also counts the frame that brought the scene in).
    EXPECT_LT(timing.value("battleGameSeconds", 0.0), ra.value("seconds", 0.0) - 0.5);
    EXPECT_NEAR(timing.value("battleGameSeconds", 0.0), ra.value("playTime", 0.0), 0.1);
    const double ratio = timing.value("battleGameSeconds", 0.0) / timing.value("battleSeconds", 1.0);
    EXPECT_NEAR(timing.value("realtimeRatio", 0.0), ratio, ratio * 0.01 + 0.1);
    EXPECT_NE(a.out.find("x real time"), std::string::npos) << a.out;

    ra.erase("timing");
    rb.erase("timing");
    EXPECT_EQ(ra, rb);
}

}  // namespace
