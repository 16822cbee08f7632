// The load-time check of the tables: each rule catches its data slip and names table, row and column.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/ConfigValidator.h"
#include "tests/game/config/DirectoryFiles.h"

namespace orbitwing {

namespace {

// Feeds the validator shipped tables with one deliberate slip and checks the message that results.
// One test swaps in a fixture file through DirectoryFiles; the other edits a table's text in
// memory and reloads just that table by its index in the load order. In both, the altered table
// must still import, because validation runs on loaded tables and finds what the import lets
// through. Join turns the list of problems into text for failure output.
std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Index of a table in the load order.
size_t IndexOf(ConfigTables& tables, const std::string& name) {
    std::vector<TKDataBase*> order = tables.LoadOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]->name() == name) return i;
    // A function that returns a value cannot use the fatal assertions, so this records the failure
    // and goes on with index 0.
    ADD_FAILURE() << "no table " << name;
    return 0;
}

}  // namespace

TEST(ConfigValidator, FixtureLevelWithADanglingWaveIdFails) {
    DirectoryFiles files(ORBITWING_ASSET_ROOT);
    files.Redirect(ConfigTables::GetFile("LevelCf"), std::string(ORBITWING_TESTDATA) + "/config/LevelCf_dangling_wave.csv");
    ConfigTables tables;
    ASSERT_TRUE(tables.LoadAll(files)) << tables.error();
    std::vector<std::string> problems = ConfigValidator::Validate(tables);
    // The count is exact, so the fixture may contain no slip besides the dangling wave. It is an
    // ASSERT because the next line reads the first element.
    ASSERT_EQ(problems.size(), 1u) << Join(problems);
    EXPECT_EQ(problems[0], "LevelCf id 2 waveId: wave 99 is not in WaveCf");
}

// Each case edits one line of a shipped table and expects the violation it causes.
TEST(ConfigValidator, EachRuleNamesItsViolation) {
    // `from` is replaced at its first occurrence in the file. Row edits therefore mostly start
    // with a line feed, which ties the match to the start of a row and keeps "\n2," from matching
    // inside another one.
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        const char* expected;
    };
    // Edits sit close to the limit where a rule has one: a hardStar of 10 against a minimum of 11,
    // a nightmareStar of 30 against 31, a target of 500 following 500 where a rise is needed.
    // Slips inside lists, such as "10;1x;14", pass the import because a list column is loaded as
    // text and its entries are parsed later.
    const Case cases[] = {
        {"LevelCf", "\n1,11;12;13;14,", "\n1,11;12;13;14;15,", "LevelCf id 1 waveId: level 1 is the tutorial battle"},
        {"LevelCf", "\n2,15;16;19;17;18,111,540,102,30,6,12,12,32,", "\n2,15;16;19;17;18,111,540,102,30,6,12,10,32,",
         "LevelCf id 2 hardStar: must be at least 11"},
        {"LevelCf", "\n2,15;16;19;17;18,111,540,102,30,6,12,12,32,", "\n2,15;16;19;17;18,111,540,102,30,6,12,12,30,",
         "LevelCf id 2 nightmareStar: must be at least 31"},
        {"BoosterCf", "\n3,3,booster_life", "\n3,4,booster_life", "BoosterCf id 3 boosterType: must equal the id"},
        {"BoosterCf", "\n4,4,booster_rocket,600,1,0", "\n4,4,booster_rocket,600,1,2", "BoosterCf id 4 intParam: must be 0"},
        {"BoosterCf", "\n11,6,booster_ship_7,900,3,7", "\n11,6,booster_ship_7,900,3,6",
         "BoosterCf ship 7 intParam: every ship but the first needs exactly one change-ship booster"},
        {"BoxCf", ",300;200;80;100;60;60;60;50;50;40,", ",300;200;80;100;60;60;60;50;50,",
         "BoxCf id 1 rewardRatio: parallel lists differ in length (10 and 9)"},
        {"BoxCf", ",0;0;0;0;1;4;5;1;2;3,", ",0;0;0;0;1;4;5;1;2;9,", "BoxCf id 1 rewardType: robot 9 is not in RobotCf"},
        {"EnemyCf", "\n11,25,egg,,0,0,0,1", "\n11,25,egg,,0,0,0,99", "EnemyCf id 11 spawnId: enemy 99 is not in EnemyCf"},
        {"BossModeCf", "\n2,2,6,", "\n2,3,6,", "BossModeCf id 2 bossId: must equal the entry id"},
        {"DailyMissionCf", "\n2,2,txtBossMode,1,1,1000,0,1", "\n2,2,txtBossMode,1,1,1000,0,",
         "DailyMissionCf id 2 intParam: a boss-mode mission needs a difficulty 1..3"},
        {"AllMissionCf", "\n2,2,txtKillBoss,", "\n2,2,txtKillBosses,", "AllMissionCf id 2 des: language key txtKillBosses"},
        {"AllMissionCf", "\n1,3,txtKillEnemy,100;500;2000;5000;10000,", "\n1,3,txtKillEnemy,100;500;500;5000;10000,",
         "AllMissionCf id 1 require: targets are cumulative and must rise"},
        {"ShipDamageCf", "\n1,10;12;14;", "\n1,10;1x;14;", "ShipDamageCf id 1 damage: '10;1x;14;"},
        {"ShipDamageCf", "\n6,13;16;18;21;25;29;32;37;42;48,0;2;4;6;9;12;15;19;24;0,3;5;9;15;23;33;45;60;80;0,2;",
         "\n6,13;16;18;21;25;29;32;37;42;48,0;2;4;6;9;12;15;19;24;0,3;5;9;15;23;33;45;60;80;0,1;",
         "ShipDamageCf id 6 currencyType: steps must be priced in the ship's purchase currency"},
        {"RobotCf", "\n3,robot_3,card_3,10,5,5,", "\n3,robot_3,card_3,10,5,6,", "RobotCf id 3 maxLv"},
        {"SpinCf", "\n2,3,1,1", "\n2,4,1,1", "SpinCf id 2 rewardType: only gold"},
        {"LanguageCf", ",txtLock,level,Clear level _level to unlock,", ",txtLock,level,Clear level _levels to unlock,",
         "LanguageCf key txtLock en: placeholder _level runs into a longer word"},
        {"PackageIAPCf", ",30000;5;20;100,0;8;4;0", ",30000;5;20;100,0;12;4;0", "PackageIAPCf id 2 type: booster 12 is not in BoosterCf"},
        // A comma inside a text shifts the translation one column right; the table still loads.
        {"LanguageCf", ",txtLock,level,Clear level _level to unlock,", ",txtLock,level,Clear level _level, then unlock,",
         "LanguageCf line 7 column 6: 6 cells for 5 columns, 'Vượt qua màn _level để mở khóa' is past the last column"},
        {"LevelCf", "id,waveId,hpScale,", "id,waves,hpScale,",
         "LevelCf line 1 column 2: header 'waves' where the record's column is 'waveId'"},
        {"LevelCf", ",life1,life2,life3", ",life1,life2,life3,life4",
         "LevelCf line 1 column 20: header 'life4' has no column in the record (it has 19)"},
    };
    DirectoryFiles files(ORBITWING_ASSET_ROOT);
    eng::LogCapture log;  // a malformed list entry is also logged when read
    for (const Case& c : cases) {
        // Fresh tables for each case keep one edit from showing up in the next case's problems.
        ConfigTables tables;
        ASSERT_TRUE(tables.LoadAll(files)) << tables.error();
        // The optional is read without a check because LoadAll has just read the same file through
        // `files`.
        std::string text = *files.ReadText(ConfigTables::GetFile(c.table));
        size_t at = text.find(c.from);
        // When a shipped row is changed, the text searched for here may no longer exist; the case
        // then stops with a message instead of editing nothing.
        ASSERT_NE(at, std::string::npos) << c.table << " has no '" << c.from << "'";
        text.replace(at, std::string(c.from).size(), c.to);
        // The other tables keep their shipped rows, so cross-references still have real targets to
        // be checked against.
        ASSERT_TRUE(tables.LoadTableFromText(IndexOf(tables, c.table), text)) << tables.error();

        std::vector<std::string> problems = ConfigValidator::Validate(tables);
        bool found = false;
        // A match at position 0 means the problem starts with the expected text, so an expectation
        // may stop early, as "RobotCf id 3 maxLv" does. Further problems are tolerated, since one
        // edit can break more than one rule.
        for (const std::string& p : problems) found = found || p.find(c.expected) == 0;
        EXPECT_TRUE(found) << "expected '" << c.expected << "' among:\n" << Join(problems);
    }
}

}  // namespace orbitwing
