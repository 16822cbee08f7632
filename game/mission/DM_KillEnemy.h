/*
 * Each enemy-killed event adds one through the inherited counting, and the go button opens MapView
 * from the menu scene only.
 */
#pragma once
// Daily mission: enemies killed.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_KillEnemy.h"

namespace orbitwing {

class DM_KillEnemy : public DailyMission {
public:
    DM_KillEnemy(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_KillEnemy::kKind, "txtKillEnemy", "MapView") {}
};

}  // namespace orbitwing
