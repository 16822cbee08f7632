#pragma once
// The 24 configuration tables of the game, in load order. Plain data: ConfigManager holds them for the
// process and loads them over frames; tests and tools load them directly.
#include <string>
#include <string_view>
#include <vector>

#include "game/config/AllMissionCf.h"
#include "game/config/BoosterCf.h"
#include "game/config/BossCf.h"
#include "game/config/BossModeCf.h"
#include "game/config/BoxCf.h"
#include "game/config/CrystalIAPCf.h"
#include "game/config/DailyCountMissionRewardCf.h"
#include "game/config/DailyMissionCf.h"
#include "game/config/DailyRewardCf.h"
#include "game/config/EndlessRewardCf.h"
#include "game/config/EnemyCf.h"
#include "game/config/EnemySkinColorCf.h"
#include "game/config/GoldIAPCf.h"
#include "game/config/LanguageCf.h"
#include "game/config/LevelCf.h"
#include "game/config/PackageIAPCf.h"
#include "game/config/RobotCf.h"
#include "game/config/ShipCf.h"
#include "game/config/ShipDamageCf.h"
#include "game/config/ShipUpgradeCf.h"
#include "game/config/ShipUpgradeInforCf.h"
#include "game/config/SpinCf.h"
#include "game/config/SupportLangCf.h"
#include "game/config/WaveCf.h"

namespace eng {
class IFileSystem;
}

namespace orbitwing {

class ConfigTables {
public:
    // Empty tables, until loaded. Made and unmade out of line, so a file that holds the tables does not
    // compile all 24 of them again.
    ConfigTables();
    ConfigTables(const ConfigTables&) = delete;  // LoadOrder hands out pointers into this object
    ConfigTables& operator=(const ConfigTables&) = delete;
    virtual ~ConfigTables();  // ConfigManager derives from it

    // One field per table, in load order.
    ShipCf ship;
    ShipDamageCf shipDamage;
    ShipUpgradeCf shipUpgrade;
    ShipUpgradeInforCf shipUpgradeInfor;
    LevelCf level;
    WaveCf wave;
    EnemyCf enemy;
    BossCf boss;
    BoosterCf booster;
    BoxCf box;
    SpinCf spin;
    DailyRewardCf dailyReward;
    DailyCountMissionRewardCf dailyCount;
    DailyMissionCf dailyMission;
    AllMissionCf allMission;
    EnemySkinColorCf skinColor;
    RobotCf robot;
    EndlessRewardCf endlessReward;
    BossModeCf bossMode;
    LanguageCf language;
    SupportLangCf supportLang;
    GoldIAPCf goldIAP;
    CrystalIAPCf crystalIAP;
    PackageIAPCf packageIAP;

    // Every table in the order start-up loads them (ShipCf first, PackageIAPCf last).
    std::vector<TKDataBase*> LoadOrder();
    std::vector<const TKDataBase*> LoadOrder() const;
    static constexpr size_t kTableCount = 24;  // tables of the game

    // The asset path of a table: "Config/" + its class name.
    static std::string GetPath(std::string_view name) { return "Config/" + std::string(name); }
    // The file that holds it: the asset path with the ".csv" ending.
    static std::string GetFile(std::string_view name) { return GetPath(name) + ".csv"; }

    // Imports table number `index` of the load order from its file. False, with error() set, when the
    // file is missing or a cell does not fit its column.
    bool LoadTable(size_t index, eng::IFileSystem& files);
    // Imports table number `index` from CSV text.
    bool LoadTableFromText(size_t index, std::string_view csvText);
    // Imports every table in order; stops at the first failure.
    bool LoadAll(eng::IFileSystem& files);

    const std::string& error() const { return error_; }  // why the last load failed

private:
    std::string error_;  // message of the last failed load
};

}  // namespace orbitwing
