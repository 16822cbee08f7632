/*
 * Each MP_UpgradeFighter event adds one through the inherited counting, and the go button opens
 * UpgradeShipView from the menu scene only.
 */
#pragma once
// Daily mission: ship levels bought.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_UpgradeFighter.h"

namespace orbitwing {

class DM_UpFighter : public DailyMission {
public:
    DM_UpFighter(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_UpgradeFighter::kKind, "txtUpFighter", "UpgradeShipView") {}
};

}  // namespace orbitwing
