// The save-kill run: copies of the game killed in the middle of saving never leave the store unreadable
// and never lose a finished save.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

int Headless(const std::string& args, std::string& out) {
    orbitwing::testing::RunOutput r = orbitwing::testing::RunHeadlessWith("", args);
    out = r.out;
    return r.exitCode;
}

}  // namespace

TEST(SaveKillScenario, KillsDuringSavesLeaveAReadableStore) {
    std::string out;
    EXPECT_EQ(Headless("--scenario save-kill --frames 40 --seed 3 --expect rounds=40 --expect unreadable=0 "
                       "--expect restored=0 --expect regressions=0",
                       out),
              0)
        << out;
}
