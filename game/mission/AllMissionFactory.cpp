/*
 * Picks the achievement class that matches a table row's type number.
 */
#include "game/mission/AllMissionFactory.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/mission/AM_EndlessTimeAttack.h"
#include "game/mission/AM_KillBoss.h"
#include "game/mission/AM_KillEnemies.h"
#include "game/mission/AM_PassLevel.h"
#include "game/mission/AM_PassLevelWave.h"
#include "game/mission/AM_WinBossMode.h"
#include "game/mission/AM_WinBossModeDifficultyFirstTime.h"
#include "game/mission/AM_WinLevelTimes.h"
#include "game/mission/AllMissionType.h"

namespace orbitwing {

// The result keeps a reference to cfR, so the row must outlive it. Callers must expect null, since
// a row of unknown type yields no object.
std::unique_ptr<AllMission> AllMissionFactory::Create(const AllMissionCfR& cfR) {
    // The enum is based on int, so casting a number it does not list is well defined: type 9
    // matches no case and drops to the log line. A new kind needs both an enum value and a case
    // here, or its rows are left out.
    switch (static_cast<AllMissionType>(cfR.Type())) {
        case AllMissionType::ENDLESS_TIME_ATK: return std::make_unique<AM_EndlessTimeAttack>(cfR);
        case AllMissionType::KILL_BOSS: return std::make_unique<AM_KillBoss>(cfR);
        case AllMissionType::KILL_ENEMY: return std::make_unique<AM_KillEnemies>(cfR);
        case AllMissionType::PASS_LEVEL: return std::make_unique<AM_PassLevel>(cfR);
        case AllMissionType::PASS_LEVEL_WAVE: return std::make_unique<AM_PassLevelWave>(cfR);
        case AllMissionType::WIN_BOSS_MODE: return std::make_unique<AM_WinBossMode>(cfR);
        case AllMissionType::WIN_BOSS_MODE_DIFFICULTY_FIRST_TIME: return std::make_unique<AM_WinBossModeDifficultyFirstTime>(cfR);
        case AllMissionType::WIN_LEVEL_TIMES: return std::make_unique<AM_WinLevelTimes>(cfR);
    }
    eng::Log::Info("Mission: achievement " + eng::text::FormatFixed(cfR.Id(), 0) + " has an unknown type " +
                   eng::text::FormatFixed(cfR.Type(), 0) + "; it is left out");
    return nullptr;
}

}  // namespace orbitwing
