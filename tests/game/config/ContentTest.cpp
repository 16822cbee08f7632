// The shipped tables: every table loads, every cross-reference holds, and the content has the shape
// the rest of the game is built for (7 ships, 33 levels, 10 bosses, every mission kind, every text).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/config/ConfigTables.h"
#include "game/config/ConfigValidator.h"
#include "tests/game/config/DirectoryFiles.h"

namespace orbitwing {

namespace {

// Checks the real asset files instead of inline samples. The fixture loads all tables once for the
// suite and keeps the result in static members, which the tests read and must not change. The
// set-up does not assert, so each test first requires `loaded` and prints the stored error. The
// tests then go from validation to counts, to links between levels and waves, to fixed names and
// texts, and the last one reads the raw files again to check their layout.
class ShippedContent : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite.
    static void SetUpTestSuite() {
        tables = new ConfigTables();
        // `files` is gone when this function returns, so LoadAll has to take everything it needs
        // from it here.
        DirectoryFiles files(ORBITWING_ASSET_ROOT);
        loaded = tables->LoadAll(files);
        error = tables->error();
    }
    static void TearDownTestSuite() {
        // Pairs with the `new` in the set-up, which allocates another set if the suite is run
        // again.
        delete tables;
        tables = nullptr;
    }
    static ConfigTables* tables;
    static bool loaded;
    static std::string error;
};
ConfigTables* ShippedContent::tables = nullptr;
// Starting from false means that no test gets past its first ASSERT unless a load has succeeded.
bool ShippedContent::loaded = false;
std::string ShippedContent::error;

}  // namespace

TEST_F(ShippedContent, EveryTableLoadsAndPassesValidation) {
    ASSERT_TRUE(loaded) << error;
    std::vector<std::string> problems = ConfigValidator::Validate(*tables);
    // The problems are gathered into one text so that a failing run lists them all, not just the
    // first.
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_F(ShippedContent, TablesHaveTheShapeTheGameIsBuiltFor) {
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(tables->ship.RecordCount(), 7u);
    EXPECT_EQ(tables->level.LevelCount(), 33);  // three map sections of 11
    // 33 % 11 = 0. When the count above is raised for new levels, this still demands complete
    // sections of 11.
    EXPECT_EQ(tables->level.LevelCount() % 11, 0);
    EXPECT_EQ(tables->wave.RecordCount(), 76u);
    EXPECT_EQ(tables->boss.RecordCount(), 10u);
    EXPECT_EQ(tables->bossMode.RecordCount(), 10u);
    EXPECT_EQ(tables->dailyReward.RecordCount(), 28u);
    // Seven ships less the first, which needs no change-ship booster, leaves six.
    EXPECT_EQ(tables->booster.GetByBoosterType(BoosterType::CHANGE_SHIP).size(), 6u);
    EXPECT_GE(tables->dailyMission.RecordCount(), 8u);
    EXPECT_EQ(tables->dailyCount.RecordCount(), 3u);  // three milestones on the missions screen

    // The zero is part of the fixed prefix, so the scheme holds for one-digit ids: 7 gives S_07,
    // but 10 would give S_010. Boss names have no padding, and boss 10 is Boss_10.
    for (const ShipCfR& s : tables->ship.GetAllRecord()) EXPECT_EQ(s.TemplateName(), "S_0" + std::to_string(s.Id()));
    for (const BossCfR& b : tables->boss.GetAllRecord()) EXPECT_EQ(b.TemplateName(), "Boss_" + std::to_string(b.Id()));
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(tables->ship.Get(id)->UnlockFee(), 0) << "ship " << id << " starts unlocked";

    // Sets drop repeats, so rows may share a type; a type that is absent or outside the expected
    // range fails the comparison.
    std::set<int> dailyKinds, achievementKinds;
    for (const DailyMissionCfR& m : tables->dailyMission.GetAllRecord()) dailyKinds.insert(m.Type());
    for (const AllMissionCfR& a : tables->allMission.GetAllRecord()) achievementKinds.insert(a.Type());
    EXPECT_EQ(dailyKinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(achievementKinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ShippedContent, EveryWavePlaysInSomeLevelAndBossesComeEveryThirdLevel) {
    ASSERT_TRUE(loaded) << error;
    std::set<int> used;
    // Gathers the wave ids of all levels first, so that the next loop can ask for each wave row
    // whether a level uses it.
    for (const LevelCfR& l : tables->level.GetAllRecord()) used.insert(l.WaveIds().begin(), l.WaveIds().end());
    for (const WaveCfR& w : tables->wave.GetAllRecord()) EXPECT_TRUE(used.count(w.Id())) << "wave " << w.Id() << " is never played";
    for (int boss = 1; boss <= 10; ++boss) {
        // Boss 1 is expected at level 3 and boss 10 at level 30. The last wave id can be compared
        // with the boss number directly because wave rows 1 to 10 are boss_01 to boss_10.
        const std::vector<int>& waves = tables->level.Get(3 * boss)->WaveIds();
        EXPECT_EQ(waves.back(), boss) << "level " << 3 * boss << " ends with boss " << boss;
    }
}

// The wave data files are named after these rows, so the names and ids must not drift.
TEST_F(ShippedContent, WaveRowsKeepTheirIdsAndNames) {
    ASSERT_TRUE(loaded) << error;
    // The position in this list is the id: boss_01 is 1, tut_1_line is 11 and tut_3_grid is 13.
    // Adjacent literals are joined as they stand, so each piece but the last must end with a
    // space. New waves belong at the end, as one put in the middle would renumber those after it.
    const char* names =
        "boss_01 boss_02 boss_03 boss_04 boss_05 boss_06 boss_07 boss_08 boss_09 boss_10 tut_1_line tut_2_arcs "
        "tut_3_grid tut_4_vee co_row co_two_rows co_vee co_diamond co_egg_row co_sniper_line co_cross_grid "
        "co_bomber_wall co_special_guard co_chasers co_egg_mix co_spray_arc co_cyborg_squad co_double_special "
        "co_loop_in co_gauntlet atk3_basic atk3_rows atk3_mixed atk3_bombers atk3_cyborg atk3_elite pp_basic pp_twins "
        "pp_chasers pp_bombers pp_elite spin1_small spin1_mid spin1_mixed spin1_large spin2_small spin2_mid "
        "spin2_chase spin2_large spin3_small spin3_mid spin3_large sc_ring sc_cross sc_double_ring sc_star "
        "fr_asteroids fr_big_asteroids fr_saws fr_ducks fr_bombers frp_asteroids frp_ducks frp_ducks_electric "
        "frp_saws_electric ffp_asteroids ffp_ducks_electric ffp_asteroids_electric fdl_asteroids fdl_ducks "
        "fdr_asteroids fdr_saws el_chain el_zigzag el_ring el_double";
    std::string joined;
    for (const WaveCfR& w : tables->wave.GetAllRecord()) {
        // The row's index is its address minus the start of the array, plus 1 as ids start at 1.
        // This works because `w` is a reference into the stored records; a copy would have an
        // unrelated address.
        EXPECT_EQ(w.Id(), static_cast<int>(&w - tables->wave.GetAllRecord().data()) + 1);
        joined += (joined.empty() ? "" : " ") + w.TemplateName();
    }
    EXPECT_EQ(joined, names);
}

TEST_F(ShippedContent, EveryTextTheScreensNameExistsInBothLanguages) {
    ASSERT_TRUE(loaded) << error;
    // A key used by a screen is covered here once it is added to this list; nothing gathers the
    // keys automatically.
    const char* keys[] = {
        "txtNormal", "txtHard", "txtNightmare", "txtBuy", "txtRemain", "txtLock", "txtUnlockHard", "txtUnlockNightmare",
        "txtUnlockBossMode", "txtUnlockEndlessMode", "txtAdsResources", "txtRate", "txtSkipTutorial",
        "txtEndlessTimeAtk", "txtKillBoss", "txtKillEnemy", "txtPassLevel", "txtPassLevelWave", "txtWinBossMode",
        "txtBossMode", "txtWinLevel", "txtAds", "txtOpenBox", "txtPlayEndless", "txtPlayNormal", "txtPlayTime",
        "txtUpFighter", "txtUseBoosters", "txtSpinWheel", "txtLevelN", "txtModeN", "txtScoreN", "txtBonusN",
        "txtStartWave", "txtFinalWave", "txtEndlessWave", "txtWaveN", "txtGoldBonus", "txtBuyFor", "txtRobotLevel",
        "txtTut1", "txtTut2", "txtTut3", "txtTut4", "txtTut5", "txtTut6", "txtPlay", "txtFighters", "txtRobots",
        "txtMissions", "txtBoxes", "txtShop", "txtSpin", "txtInventory", "txtSettings", "txtRemoveAds",
        "txtEndlessMode", "txtBossModeTitle", "txtHome", "txtBoosters", "txtFirstClear", "txtBestWave", "txtStart",
        "txtCollect", "txtPaused", "txtContinue", "txtMenu", "txtMusic", "txtSound", "txtRevive", "txtFree",
        "txtVictory", "txtDefeat", "txtDoubleGold", "txtNext", "txtReplay", "txtTryAgain", "txtUpgrade", "txtPower",
        "txtLimit", "txtUnlock", "txtBonusDamage", "txtCards", "txtShipPasses", "txtLuckyWheel", "txtDailyReward",
        "txtClaim", "txtDoubleReward", "txtNoThanks", "txtYouGot", "txtOk", "txtOpen", "txtOutOfStock",
        "txtDropRates", "txtGold", "txtCrystal", "txtPacks", "txtDaily", "txtAchievements", "txtGo", "txtLanguage",
        "txtYes", "txtNo", "txtLoading", "txtSkip", "txtDifficulty"};
    for (const char* key : keys) {
        const LanguageCfR* text = tables->language.Get(key);
        // Fatal, because the next lines read through the pointer. The test therefore stops at the
        // first missing key, while empty translations are all reported.
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->GetTranslate(static_cast<int>(SupportLang::EN)).empty()) << key;
        EXPECT_FALSE(text->GetTranslate(static_cast<int>(SupportLang::VI)).empty()) << key;
    }
    // The difficulty names replace "_difficulty" in mission texts.
    EXPECT_EQ(tables->language.Get("txtHard")->GetTranslate(static_cast<int>(SupportLang::VI)), "KHÓ");
}

// Cells are not quoted: a comma in a text would shift every later column. Each file must keep one
// cell per column on every line, plain line feeds, and the header must name the record's columns.
TEST_F(ShippedContent, FilesKeepOneCellPerColumnAndPlainLineEnds) {
    ASSERT_TRUE(loaded) << error;
    DirectoryFiles files(ORBITWING_ASSET_ROOT);
    // The cast selects the const form of LoadOrder, as the shared pointer is to non-const tables.
    for (const TKDataBase* table : static_cast<const ConfigTables&>(*tables).LoadOrder()) {
        std::optional<std::string> text = files.ReadText(ConfigTables::GetFile(table->name()));
        ASSERT_TRUE(text) << table->name();
        // The import takes quotes and backslashes as ordinary characters, so one left in a file
        // would become part of a record's text.
        EXPECT_EQ(text->find_first_of("\r\t\"\\"), std::string::npos) << table->name();
        ASSERT_FALSE(text->empty());
        EXPECT_EQ(text->back(), '\n') << table->name();
        std::vector<std::string> columns = table->ColumnNames();
        std::string header;
        // Rebuilds the header line from the record's own column names, so both the names and their
        // order must agree with the file.
        for (const std::string& c : columns) header += (header.empty() ? "" : ",") + c;
        EXPECT_EQ(text->substr(0, text->find('\n')), header) << table->name();
        size_t lines = 0;
        for (size_t start = 0; start < text->size();) {
            size_t end = text->find('\n', start);
            std::string line = text->substr(start, end - start);
            EXPECT_FALSE(line.empty()) << table->name() << " has a blank line";
            // Cells are commas plus one: five columns need four commas. Trailing empty cells must
            // be written out too, although the import itself accepts a shorter row.
            EXPECT_EQ(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1, columns.size())
                << table->name() << ": " << line;
            ++lines;
            start = end + 1;
        }
        // The extra one is the header line. A mismatch means that the import made more or fewer
        // records than the file has data lines.
        EXPECT_EQ(lines, table->RecordCount() + 1) << table->name();
    }
}

}  // namespace orbitwing
