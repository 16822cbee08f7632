#pragma once
// Everything the game remembers about the player, as one document stored under the preference key
// "DATA". The members, their order and their forms are the stored format: renaming or reordering one
// breaks every saved game. Dictionary keys are DataTrigger::ToKey(id) ("K_3"), kept in the order the
// entries were added.
#include <cstdint>
#include <vector>

#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflector.h"
#include "game/data/AllMissionData.h"
#include "game/data/BoosterData.h"
#include "game/data/BossModeData.h"
#include "game/data/BoxData.h"
#include "game/data/DailyMissionData.h"
#include "game/data/EndlessData.h"
#include "game/data/LevelData.h"
#include "game/data/LoginData.h"
#include "game/data/RobotData.h"
#include "game/data/SettingData.h"
#include "game/data/ShipData.h"

namespace orbitwing {

struct PlayerData {
    int32_t currentLevel = 1;                            // highest normal level unlocked (the next to clear)
    int32_t gold = 500;                                  // gold
    int32_t crystal = 0;                                 // crystals
    int32_t star = 0;                                    // stars over all levels
    eng::OrderedMap<ShipData> ships;                     // one entry per ShipCf row
    eng::OrderedMap<LevelData> levels;                   // created at a level's first win
    eng::OrderedMap<BoosterData> boosters;               // one entry per BoosterCf row
    eng::OrderedMap<BoxData> boxes;                      // one entry per BoxCf row
    eng::OrderedMap<RobotData> robots;                   // created on first access
    LoginData login;                                     // login calendar
    int64_t lastSpinTime = 0;                            // Unix seconds of the last spin of the wheel
    eng::OrderedMap<DailyMissionData> dailyMissions;     // today's daily missions
    int32_t clearedDailyMission = 0;                     // daily missions claimed today
    std::vector<int32_t> rewardCountIndex;               // daily-count rewards claimed today
    eng::OrderedMap<AllMissionData> allMissions;         // one entry per AllMissionCf row
    EndlessData endlessData;                             // endless-mode progress
    eng::OrderedMap<BossModeData> bossModes;             // created on first access
    SettingData setting;                                 // settings
    bool isRemoveAds = false;                            // adverts removed
    bool isUnlockLevelHard = false;                      // HARD difficulty opened
    bool isUnlockLevelNightmare = false;                 // NIGHTMARE difficulty opened
    bool isUnlockBossMode = false;                       // boss mode opened
    bool isUnlockEndlessMode = false;                    // endless mode opened
    int32_t tutorialStep = 0;                            // 0 tutorial battle not finished, 1 won, 2 skipped

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("currentLevel", currentLevel);
        r("gold", gold);
        r("crystal", crystal);
        r("star", star);
        r("ships", ships);
        r("levels", levels);
        r("boosters", boosters);
        r("boxes", boxes);
        r("robots", robots);
        r("login", login);
        r("lastSpinTime", lastSpinTime);
        r("dailyMissions", dailyMissions);
        r("clearedDailyMission", clearedDailyMission);
        r("rewardCountIndex", rewardCountIndex);
        r("allMissions", allMissions);
        r("endlessData", endlessData);
        r("bossModes", bossModes);
        r("setting", setting);
        r("isRemoveAds", isRemoveAds);
        r("isUnlockLevelHard", isUnlockLevelHard);
        r("isUnlockLevelNightmare", isUnlockLevelNightmare);
        r("isUnlockBossMode", isUnlockBossMode);
        r("isUnlockEndlessMode", isUnlockEndlessMode);
        r("tutorialStep", tutorialStep);
    }
    bool operator==(const PlayerData&) const = default;  // same values, dictionaries in the same order
};

}  // namespace orbitwing
