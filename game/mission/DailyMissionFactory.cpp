/*
 * Turns the number in a row's type column into the matching mission class, handing both the row
 * and today's entry to its constructor. The mission keeps a reference to the row, so the row must
 * outlive it, while the entry is copied.
 */
#include "game/mission/DailyMissionFactory.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/mission/DM_Ads.h"
#include "game/mission/DM_BossMode.h"
#include "game/mission/DM_KillEnemy.h"
#include "game/mission/DM_OpenBox.h"
#include "game/mission/DM_PlayEndless.h"
#include "game/mission/DM_PlayNormal.h"
#include "game/mission/DM_PlayTime.h"
#include "game/mission/DM_SpinWheel.h"
#include "game/mission/DM_UpFighter.h"
#include "game/mission/DM_UseBooster.h"
#include "game/mission/DailyMissionType.h"

namespace orbitwing {

std::unique_ptr<DailyMission> DailyMissionFactory::Create(const DailyMissionCfR& cfR, const DailyMissionData& data) {
    // These numbers are the table's own and differ from MissionKind: type 5 makes DM_PlayEndless,
    // which then counts LoseEndless events. A new type needs both an enum value and a case here.
    switch (static_cast<DailyMissionType>(cfR.Type())) {
        case DailyMissionType::ADS: return std::make_unique<DM_Ads>(cfR, data);
        case DailyMissionType::BOSS_MODE: return std::make_unique<DM_BossMode>(cfR, data);
        case DailyMissionType::KILL_ENEMY: return std::make_unique<DM_KillEnemy>(cfR, data);
        case DailyMissionType::OPEN_BOX: return std::make_unique<DM_OpenBox>(cfR, data);
        case DailyMissionType::PLAY_ENDLESS: return std::make_unique<DM_PlayEndless>(cfR, data);
        case DailyMissionType::PLAY_NORMAL: return std::make_unique<DM_PlayNormal>(cfR, data);
        case DailyMissionType::PLAY_TIME: return std::make_unique<DM_PlayTime>(cfR, data);
        case DailyMissionType::UP_FIGHTER: return std::make_unique<DM_UpFighter>(cfR, data);
        case DailyMissionType::USE_BOOSTER: return std::make_unique<DM_UseBooster>(cfR, data);
        case DailyMissionType::SPIN_WHEEL: return std::make_unique<DM_SpinWheel>(cfR, data);
    }
    // Reached only when no case matched, since each case returns. The caller must test for null
    // before using the result.
    eng::Log::Info("Mission: daily mission " + eng::text::FormatFixed(cfR.Id(), 0) + " has an unknown type " +
                   eng::text::FormatFixed(cfR.Type(), 0) + "; it is left out");
    return nullptr;
}

}  // namespace orbitwing
