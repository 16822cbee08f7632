/*
 * Each MP_WinNormalMode event adds one through the inherited counting; its level and first-time
 * flag are not looked at.
 */
#pragma once
// Daily mission: normal levels won.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_WinNormalMode.h"

namespace orbitwing {

class DM_PlayNormal : public DailyMission {
public:
    DM_PlayNormal(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_WinNormalMode::kKind, "txtPlayNormal", "MapView") {}
};

}  // namespace orbitwing
