// The boss duel run by orbitwing-headless: the god switch standing alone before another option, the
// figures of the attacks it prints and reports, the first hit ending a duel without it, and a kill's
// freeze and pay-out.
#include <gtest/gtest.h>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

TEST(BossDuelScenario, GodModeStandsAloneAndTheAttacksAreReportedAndPrinted) {
    auto r = RunHeadlessWith("", "--scenario boss-duel --boss 10 --player-god --seconds 40 "
                                 "--expect attacks.Boss_10_Skill_2.shots=32 --expect attacks.Boss_10_Skill_4.bullets=72");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json j = ResultOf(r.out);
    EXPECT_EQ(j.value("boss", 0), 10);
    EXPECT_FALSE(j.value("playerDown", true));
    EXPECT_GT(j.value("playerHits", 0), 0);  // it was hit and flew on
    EXPECT_EQ(j["attacks"].size(), 4u);
    EXPECT_NE(r.out.find("Boss_10_Skill_4: 18 volleys, 72 bullets, 3.18 s"), std::string::npos) << r.out;
}

TEST(BossDuelScenario, AStandAloneSwitchIsStillRefusedWhereItMeansNothing) {
    auto r = RunHeadlessWith("", "--scenario selftest --player-god --frames 2");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("--player-god"), std::string::npos) << r.out;
    auto boss = RunHeadlessWith("", "--scenario boss-duel --boss 5 --seconds 5");
    EXPECT_EQ(boss.exitCode, 1);  // a boss whose frame is not built yet
    EXPECT_NE(boss.out.find("boss 5 has no template of its own yet"), std::string::npos) << boss.out;
}

TEST(BossDuelScenario, WithoutGodModeTheFirstHitEndsTheDuel) {
    auto r = RunHeadlessWith("", "--scenario boss-duel --boss 1 --seconds 60");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json j = ResultOf(r.out);
    EXPECT_TRUE(j.value("playerDown", false));
    EXPECT_EQ(j.value("playerHits", 0), 1);
    EXPECT_LT(j.value("seconds", 60.0), 60.0);
    EXPECT_EQ(j["lastHit"].value("entityId", 0), 1);
    EXPECT_EQ(j["lastHit"].value("source", 0), 3);  // a boss attack
}

TEST(BossDuelScenario, AKillFreezesForTheBlastThenPaysAndTheGameRunsOn) {
    auto r = RunHeadlessWith("", "--scenario boss-duel --boss 3 --player-god --seconds 16 --kill-at 12");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json j = ResultOf(r.out);
    EXPECT_TRUE(j.value("killed", false));
    EXPECT_TRUE(j.value("waveOverAtDeath", false));
    EXPECT_DOUBLE_EQ(j.value("freezeSeconds", 0.0), 1.3);
    EXPECT_EQ(j.value("bigDrumsticks", 0), 8);
    EXPECT_DOUBLE_EQ(j.value("timeScale", 0.0), 1.0);
}

}  // namespace
