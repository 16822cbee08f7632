#pragma once
// Daily mission: boss-mode wins, at one difficulty or any.
#include <string>

#include "game/mission/DailyMission.h"
#include "game/mission/MP_BossMode.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

class DM_BossMode : public DailyMission {
public:
    DM_BossMode(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_BossMode::kKind, "txtBossMode", "BossView") {}
    // Counts wins at the difficulty IntParamArr[0], or at any when it is 0 or less.
    void OnReceiveParam(const MissionParam& param) override {
        const auto* p = param.As<MP_BossMode>();
        if (p && (IntParam(0) <= 0 || IntParam(0) == static_cast<int>(p->difficulty))) AddProgress(1);
    }
    // "_param" the target, "_difficulty" the difficulty's name.
    std::string GetDescription() override {
        return MissionText::Describe(langCfR, {{"param", CfR().Require()}}, IntParam(0));
    }
};

}  // namespace orbitwing
