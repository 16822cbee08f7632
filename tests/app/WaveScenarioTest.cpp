// The wave scenarios run by orbitwing-headless: the soak plays every wave of the table in order and
// reports each; a switch without a value ("--all-waves") stands alone before another option; the
// tester plays one wave file; bad options are refused.
#include <gtest/gtest.h>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

TEST(WaveSoak, EveryWaveOfTheTablePlaysOrWaitsForItsKind) {
    auto r = RunHeadlessWith("", "--scenario wave-soak --all-waves --kill-every 0.5 --seed 3 --expect failed=0");
    ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    nlohmann::json j = ResultOf(r.out);
    ASSERT_EQ(j["waves"].size(), 76u);
    EXPECT_EQ(j["waves"][10]["wave"], "tut_1_line");
    EXPECT_EQ(j["waves"][10]["status"], "over");
    EXPECT_EQ(j["waves"][10]["spawned"], 6);  // its six ducks, one killed every half second
    EXPECT_NEAR(j["waves"][10]["overAfter"].get<double>(), 3, 0.1);
    EXPECT_GE(j.value("played", 0), 20);  // at least the clear-out waves
    EXPECT_EQ(j.value("played", 0) + j.value("skipped", 0), 76);
    EXPECT_EQ(ResultOf(RunHeadlessWith("", "--scenario wave-soak --all-waves --kill-every 0.5 --seed 3").out), j);
}

TEST(WaveSoak, OneWaveAndBadOptions) {
    auto one = RunHeadlessWith("", "--scenario wave-soak --wave co_vee --expect failed=0");
    EXPECT_EQ(one.exitCode, 0) << one.out;
    EXPECT_EQ(ResultOf(one.out)["waves"].size(), 1u);
    auto missing = RunHeadlessWith("", "--scenario wave-soak --wave no_such_wave");
    EXPECT_EQ(ResultOf(missing.out).value("failed", 0), 1);
    EXPECT_NE(RunHeadlessWith("", "--scenario wave-soak --all-waves --kill-every soon").exitCode, 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario wave-soak").exitCode, 0);
}

TEST(WaveTesterScenario, PlaysOneWaveFile) {
    auto r = RunHeadlessWith("", "--scenario wave --wave tut_3_grid --expect status=over");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ResultOf(r.out).value("kind", -1), 0);
    EXPECT_NE(RunHeadlessWith("", "--scenario wave").exitCode, 0);
}

}  // namespace
