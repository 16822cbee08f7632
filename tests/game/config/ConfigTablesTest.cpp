// The set of tables: load order, asset paths, and how a missing or malformed table stops the load.
#include <gtest/gtest.h>

#include "game/config/ConfigTables.h"
#include "tests/game/config/DirectoryFiles.h"

namespace orbitwing {

// Fixes the sequence in which the tables load and shows that the sequence matters in two ways. A
// failed table ends the load, so the tables behind it stay empty, and LoadTableFromText picks its
// table by position in the same sequence. Inserting a table therefore shifts the indexes used
// here.
TEST(ConfigTables, LoadOrderIsTheStartUpOrder) {
    ConfigTables tables;
    std::string names;
    for (const TKDataBase* table : tables.LoadOrder()) names += table->name() + " ";
    EXPECT_EQ(names,
              "ShipCf ShipDamageCf ShipUpgradeCf ShipUpgradeInforCf LevelCf WaveCf EnemyCf BossCf BoosterCf BoxCf SpinCf "
              "DailyRewardCf DailyCountMissionRewardCf DailyMissionCf AllMissionCf EnemySkinColorCf RobotCf "
              "EndlessRewardCf BossModeCf LanguageCf SupportLangCf GoldIAPCf CrystalIAPCf PackageIAPCf ");
    EXPECT_EQ(tables.LoadOrder().size(), ConfigTables::kTableCount);
    EXPECT_EQ(ConfigTables::GetPath("ShipCf"), "Config/ShipCf");
    EXPECT_EQ(&tables.level, tables.LoadOrder()[4]);
}

TEST(ConfigTables, MissingOrMalformedTableStopsTheLoadNamingIt) {
    DirectoryFiles files(ORBITWING_ASSET_ROOT);
    files.Redirect(ConfigTables::GetFile("BoxCf"), "/nonexistent/BoxCf.csv");
    ConfigTables tables;
    EXPECT_FALSE(tables.LoadAll(files));
    EXPECT_NE(tables.error().find("Config/BoxCf"), std::string::npos) << tables.error();
    EXPECT_EQ(tables.box.RecordCount(), 0u);
    // SpinCf comes directly after BoxCf in the load order, so it would be the first to show a load
    // that carried on.
    EXPECT_EQ(tables.spin.RecordCount(), 0u);  // nothing after the missing table was loaded

    DirectoryFiles shipped(ORBITWING_ASSET_ROOT);
    ConfigTables again;
    ASSERT_TRUE(again.LoadAll(shipped));
    EXPECT_FALSE(again.LoadTableFromText(4, "id,waveId,hpScale\n1,11;12,1oo\n"));
    EXPECT_EQ(again.error(), "LevelCf row 1 (line 2) column 3 hpScale: '1oo' is not a number");
}

}  // namespace orbitwing
