// The save-kill run: copies of the game killed in the middle of saving never leave the store unreadable
// and never lose a finished save.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

int Headless(const std::string& args, std::string& out) {
    std::string command = std::string(ORBITWING_HEADLESS_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
