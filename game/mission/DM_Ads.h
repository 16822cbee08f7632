#pragma once
// Daily mission: rewarded adverts watched.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_Ads.h"

namespace orbitwing {

class DM_Ads : public DailyMission {
public:
    DM_Ads(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_Ads::kKind, "txtAds", "") {}  // no go button
};

}  // namespace orbitwing
