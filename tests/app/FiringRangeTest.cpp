// The firing range run by orbitwing-headless as CI does: every ship at power 15 fires for ten seconds,
// hits its targets for damage, and allocates nothing after warming up; bad options are refused.
#include <gtest/gtest.h>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

TEST(FiringRange, EveryShipHitsAndAllocatesNothingAfterWarmUp) {
    for (int ship = 1; ship <= 7; ++ship) {
        SCOPED_TRACE(testing::Message() << "ship " << ship);
        auto r = RunHeadlessWith("", "--scenario firing-range --ship " + std::to_string(ship) +
                                         " --upgrade 15 --seconds 10 --expect allocationsAfterWarmup=0");
        EXPECT_EQ(r.exitCode, 0) << r.out;
        nlohmann::json j = ResultOf(r.out);
        EXPECT_EQ(j.value("ship", 0), ship);
        EXPECT_EQ(j.value("upgrade", 0), 15);
        EXPECT_EQ(j.value("weaponLevel", 0), 5);  // the count is clamped to the ship's maximum
        EXPECT_GT(j.value("shotsFired", 0), 50);
        EXPECT_GT(j.value("hits", 0), 50);
        EXPECT_GE(j.value("damage", 0), j.value("hits", 0));  // every hit deals at least 1
        EXPECT_GT(j.value("kills", 0), 0);
    }
}

TEST(FiringRange, TheSameSeedGivesTheSameRun) {
    const std::string args = "--scenario firing-range --ship 7 --upgrade 9 --robot 2 --buff 1 --seconds 4 --seed 3";
    auto a = RunHeadlessWith("", args);
    auto b = RunHeadlessWith("", args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(ResultOf(a.out), ResultOf(b.out));
    EXPECT_EQ(ResultOf(a.out).value("weaponLevel", 0), 999);
}

TEST(FiringRange, TheAtomRocketClearsTheRangeAndTheShieldAllocatesNothing) {
    // Ship 5's laser hurts one duck at a time; the rocket at 2 s takes every duck in view.
    auto r = RunHeadlessWith("", "--scenario firing-range --ship 5 --upgrade 1 --hp 100000 --shield 2 --rocket 2 "
                                 "--seconds 5 --expect allocationsAfterWarmup=0");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ResultOf(r.out).value("kills", 0), 14);
}

TEST(FiringRange, OptionsOutOfRangeOrUnknownAreRefused) {
    auto bad = RunHeadlessWith("", "--scenario firing-range --ship 9");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find("--ship takes a whole number from 1 to 7, got 9"), std::string::npos) << bad.out;
    auto unknown = RunHeadlessWith("", "--scenario firing-range --ships 2");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.out.find("unknown option --ships"), std::string::npos) << unknown.out;
    auto elsewhere = RunHeadlessWith("", "--scenario selftest --ship 2");
    EXPECT_EQ(elsewhere.exitCode, 2);
}

}  // namespace
