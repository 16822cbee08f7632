#pragma once
// Daily mission: seconds of play, shown in whole minutes.
#include <string>

#include "game/mission/DailyMission.h"
#include "game/mission/MP_PlayTime.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

class DM_PlayTime : public DailyMission {
public:
    DM_PlayTime(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_PlayTime::kKind, "txtPlayTime", "") {}  // no go button
    // Seconds counted, shown as whole minutes.
    int FilterRequire(int require) override { return require / 60; }
    // "_param" the target in whole minutes.
    std::string GetDescription() override { return MissionText::Describe(langCfR, {{"param", CfR().Require() / 60}}); }
};

}  // namespace orbitwing
