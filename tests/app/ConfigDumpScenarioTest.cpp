// The config-dump run of the headless runner: every table in load order with its record count.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace orbitwing {

namespace {

// Runs the headless runner with `args`; returns its exit code and fills `out` with its stdout.
int RunHeadless(const std::string& args, std::string& out) {
    // Stderr is dropped here, so the text the test searches is stdout alone.
    std::string command = std::string(ORBITWING_HEADLESS_EXE) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives -1, which matches neither the 0 nor the 1 the test
    // expects.
    if (!pipe) return -1;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose returns a wait status, not an exit code: only a normal exit carries a code to
    // extract, and a run killed by a signal becomes -1.
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ConfigDumpScenario, ListsTheTablesInLoadOrderAndMeetsItsExpectations) {
    std::string out;
    ASSERT_EQ(RunHeadless("--scenario config-dump --expect tables=24 --expect levels=33 --expect problems=0", out), 0) << out;
    const char* order[] = {"ShipCf", "ShipDamageCf", "ShipUpgradeCf", "ShipUpgradeInforCf", "LevelCf", "WaveCf",
                           "EnemyCf", "BossCf", "BoosterCf", "BoxCf", "SpinCf", "DailyRewardCf",
                           "DailyCountMissionRewardCf", "DailyMissionCf", "AllMissionCf", "EnemySkinColorCf",
                           "RobotCf", "EndlessRewardCf", "BossModeCf", "LanguageCf", "SupportLangCf", "GoldIAPCf",
                           "CrystalIAPCf", "PackageIAPCf"};
    // Each search starts just past the previous match, so a table printed earlier than its place
    // in the list is not found and fails the test. The spaces around the name make it match as a
    // whole word.
    size_t at = 0;
    for (const char* name : order) {
        size_t found = out.find(std::string(" ") + name + " ", at);
        ASSERT_NE(found, std::string::npos) << name << " missing or out of order in:\n" << out;
        at = found + 1;
    }
    EXPECT_NE(out.find(" LevelCf                    33\n"), std::string::npos) << out;
    EXPECT_NE(out.find("RESULT {\"scenario\":\"config-dump\""), std::string::npos) << out;

    // The runner finds 33 levels, so expecting 34 must end with exit code 1. This shows that an
    // unmet --expect really fails the run, without which the first check would prove little.
    std::string failing;
    EXPECT_EQ(RunHeadless("--scenario config-dump --expect levels=34", failing), 1) << failing;
}

}  // namespace orbitwing
