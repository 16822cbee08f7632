#pragma once
// Daily mission: boosters taken into battle.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_UseBooster.h"

namespace orbitwing {

class DM_UseBooster : public DailyMission {
public:
    DM_UseBooster(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_UseBooster::kKind, "txtUseBoosters", "MapView") {}
};

}  // namespace orbitwing
