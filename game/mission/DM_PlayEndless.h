/*
 * Each endless run that ends, reported as MP_LoseEndless, adds one through the inherited counting,
 * whatever wave the run reached.
 */
#pragma once
// Daily mission: endless runs finished.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_LoseEndless.h"

namespace orbitwing {

class DM_PlayEndless : public DailyMission {
public:
    DM_PlayEndless(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_LoseEndless::kKind, "txtPlayEndless", "EndlessView") {}
};

}  // namespace orbitwing
