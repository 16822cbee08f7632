// The balance run: which levels it flies (the levels asked for, those whose every wave kind plays), the
// table and chart it writes, one player's progression carried from level to level, and the same
// figures every time. Also the lives a level's figures count as lost.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scenarios/BalanceChart.h"
#include "app/scenarios/BalancePlan.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigTables.h"
#include "game/core/GameUltis.h"
#include "game/wave/W_ClearOut.h"
#include "tests/app/HeadlessRunOutput.h"

namespace orbitwing {

namespace {

using testing::ResultOf;
using testing::RunHeadlessWith;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(BalancePlan, ReadsLevelListsAndRefusesLevelsOutsideTheTable) {
    struct Case {
        const char* text;
        std::vector<int> levels;  // empty: refused
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4}}, {"2", {2}}, {"1-3", {1, 2, 3}}, {"4,1,2-3", {4, 1, 2, 3}},
        {"0", {}},          {"5", {}},  {"3-1", {}},        {"1-", {}},    {"one", {}}, {"1,,2", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> out;
        const std::string fault = BalancePlan::ParseLevels(c.text, 4, out);
        if (c.levels.empty()) {
            EXPECT_NE(fault, "") << c.text;
        } else {
            EXPECT_EQ(fault, "") << c.text;
            EXPECT_EQ(out, c.levels) << c.text;
        }
    }
}

TEST(BalancePlan, ALevelIsBuiltOnlyWhenEveryWaveKindHasJoined) {
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    eng::test::Host host(o);
    ConfigTables tables;
    ASSERT_TRUE(tables.LoadAll(*host.engine().platform().files)) << tables.error();
    EXPECT_EQ(BalancePlan::WhyNotBuilt(tables, 1), "");  // four clear-out waves
    EXPECT_EQ(BalancePlan::WhyNotBuilt(tables, 99), "not in the level table");

    GameUltis::RemoveWaveKind(WaveType::CLEAR_OUT);
    const std::string why = BalancePlan::WhyNotBuilt(tables, 1);
    GameUltis::RegisterWaveKind<W_ClearOut>(WaveType::CLEAR_OUT);
    EXPECT_EQ(why, "waves that do not play yet: tut_1_line (kind 0), tut_2_arcs (kind 0), tut_3_grid (kind 0), "
                   "tut_4_vee (kind 0)");
}

TEST(BalanceChart, AxisStepsAreRound) {
    EXPECT_DOUBLE_EQ(BalanceChart::NiceStep(300, 6), 50);
    EXPECT_DOUBLE_EQ(BalanceChart::NiceStep(61, 6), 20);
    EXPECT_DOUBLE_EQ(BalanceChart::NiceStep(1, 6), 0.2);
    EXPECT_DOUBLE_EQ(BalanceChart::NiceStep(4500, 6), 1000);
    EXPECT_DOUBLE_EQ(BalanceChart::NiceStep(0, 6), 1);
}

TEST(BalanceChart, BarsTakeTheColourOfTheirResult) {
    std::vector<BalanceRow> rows(3);
    rows[0] = {{1, "won", 60, 0, 500, 3600}, "", 1, 1};
    rows[1] = {{2, "lost", 120, 3, 200, 1800}, "", 2, 1};
    rows[2] = {{3, "skipped", 0, 0, 0, 0}, "waves that do not play yet: x", 0, 0};
    const eng::Image chart = BalanceChart::Draw(rows, "TEST");
    ASSERT_EQ(chart.Width(), BalanceChart::kWidth);
    ASSERT_EQ(chart.Height(), BalanceChart::kHeight);
    // Just above the level axis, at each bar's centre.
    const int slot = (BalanceChart::kWidth - 220 - 8) / 3;
    const int y = BalanceChart::kHeight - 80 - 3;
    auto at = [&](int i) { return chart.At(110 + 4 + slot * i + slot / 2, y); };
    EXPECT_GT(at(0).g, 150);  // green
    EXPECT_LT(at(0).r, 120);
    EXPECT_GT(at(1).r, 200);  // red
    EXPECT_LT(at(1).g, 100);
    EXPECT_LT(std::abs(at(2).r - at(2).g), 10);  // a dim grey stub
    EXPECT_LT(at(2).g, 120);
}

// A level lost with no revive bought lost exactly the lives it gave.
TEST(LevelFiguresRun, ALostBattleLostAllItsLives) {
    auto r = RunHeadlessWith("", "--scenario lifecycle --level 1 --waves timed:30,timed:30 --hazards every:2 --seed 1 "
                                 "--expect view=LoseView");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const nlohmann::json j = ResultOf(r.out);
    EXPECT_EQ(j.value("outcome", ""), "lost");
    EXPECT_EQ(j.value("livesLost", -1), 3);  // level 1 at NORMAL
}

// The first level is a fair fight only for a ship that moves: the autopilot clears it unhurt, the same
// way every time, while a ship left where it flew in is shot down by the ducks that aim at it.
TEST(LevelOne, AnIdleShipLosesItAndTheAutopilotClearsIt) {
    const std::string level1 = "--scenario play --level 1 --difficulty 1 --seed 42";
    auto flown = RunHeadlessWith("", level1 + " --autopilot --expect view=WinView --expect data.currentLevel=2");
    ASSERT_EQ(flown.exitCode, 0) << flown.out;
    nlohmann::json j = ResultOf(flown.out);
    EXPECT_EQ(j.value("livesLost", -1), 0);
    nlohmann::json again = ResultOf(RunHeadlessWith("", level1 + " --autopilot").out);
    j.erase("timing");  // wall-clock seconds, the one part that differs from run to run
    again.erase("timing");
    EXPECT_EQ(again, j);
    auto idle = RunHeadlessWith("", level1 + " --expect view=LoseView --expect data.currentLevel=1");
    EXPECT_EQ(idle.exitCode, 0) << idle.out;
}

TEST(BalanceRun, WritesTheTableAndChartAndCarriesThePlayerForward) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "orbitwing-balance-test";
    std::filesystem::remove_all(out);
    const std::string args = "--scenario balance --difficulty 1 --levels 1-2 --seed 42 --out " + out.string();
    auto r = RunHeadlessWith("", args);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const nlohmann::json j = ResultOf(r.out);
    ASSERT_EQ(j["levels"].size(), 2u);
    EXPECT_EQ(j.value("levelsWon", 0) + j.value("levelsLost", 0) + j.value("levelsUnfinished", 0) +
                  j.value("levelsSkipped", 0), 2);
    // A progress line per level comes before the result.
    const size_t first = r.out.find("level 1: "), second = r.out.find("level 2: "), result = r.out.find("RESULT {");
    EXPECT_LT(first, second);
    EXPECT_LT(second, result);

    const nlohmann::json& level1 = j["levels"][0];
    const nlohmann::json& level2 = j["levels"][1];
    EXPECT_EQ(level1.value("result", ""), "won");
    EXPECT_EQ(level1.value("shipPower", 0) + level1.value("shipLimit", 0), 2);  // a new player's ship
    // The first win's gold went on the ship before level 2.
    EXPECT_GT(level2.value("shipPower", 0) + level2.value("shipLimit", 0), 2);

    const std::string csv = ReadFile(out / "balance.csv");
    EXPECT_EQ(csv.rfind("level,result,clear_seconds,lives_lost,gold,score,ship_power,ship_limit,tries,reason\n1,won,", 0), 0u)
        << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    EXPECT_EQ(ReadFile(out / "balance.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    auto again = RunHeadlessWith("", "--scenario balance --difficulty 1 --levels 1-2 --seed 42");
    EXPECT_EQ(ResultOf(again.out)["levels"], j["levels"]);
    std::filesystem::remove_all(out);
}

// A new player's ship thrown at level 20 is shot down, and with --tries the player flies it again: one
// progress line per battle, each hit under the line of its try, the row saying how many it took.
TEST(BalanceRun, ALostLevelIsTriedAgainUpToTheTriesGiven) {
    const std::filesystem::path out = testing::OwnTempPath("orbitwing-balance-tries");
    std::filesystem::remove_all(out);
    auto r = RunHeadlessWith("", "--scenario balance --difficulty 1 --levels 20 --seed 42 --tries 2 --out " + out.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const nlohmann::json j = ResultOf(r.out);
    ASSERT_EQ(j["levels"].size(), 1u);
    const nlohmann::json& row = j["levels"][0];
    EXPECT_EQ(row.value("tries", 0), 2);
    EXPECT_EQ(j.value("levelsWonFirstTry", -1), 0);
    const size_t first = r.out.find("level 20: lost after"), second = r.out.find("level 20: ", first + 1);
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("try 1 of 2", first), std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(r.out.find("try 2 of 2", second), std::string::npos);
    // The first try's hits, three at NORMAL, come between the two lines.
    const std::string between = r.out.substr(first, second - first);
    size_t hits = 0;
    for (size_t at = between.find("  hit at try 1, "); at != std::string::npos; at = between.find("  hit at try 1, ", at + 1)) ++hits;
    EXPECT_EQ(hits, 3u) << between;
    ASSERT_TRUE(row.contains("hits"));
    EXPECT_EQ(row["hits"][0].get<std::string>().rfind("try 1, ", 0), 0u);
    const std::string csv = ReadFile(out / "balance.csv");
    EXPECT_NE(csv.find("\n20," + row.value("result", std::string()) + ","), std::string::npos) << csv;
    EXPECT_NE(csv.find(",2,\n"), std::string::npos) << csv;  // tries, then an empty reason
    std::filesystem::remove_all(out);
}

TEST(BalanceRun, RefusesBadOptions) {
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --tries 0").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --tries 11").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --tries two").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --levels 0-3").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --difficulty 4").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario balance --ship 2").exitCode, 0);
}

}  // namespace orbitwing
