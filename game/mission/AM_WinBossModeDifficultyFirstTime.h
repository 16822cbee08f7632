#pragma once
// Achievement: first boss-mode wins at one difficulty.
#include <string>

#include "game/mission/AllMission.h"
#include "game/mission/MP_BossMode.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

class AM_WinBossModeDifficultyFirstTime : public AllMission {
public:
    explicit AM_WinBossModeDifficultyFirstTime(const AllMissionCfR& cfR) : AllMission(cfR, MP_BossMode::kKind, "txtBossMode", "BossView") {}
    // Counts first wins at the difficulty IntParamArr[0] only.
    void OnReceiveParam(const MissionParam& param) override {
        const auto* p = param.As<MP_BossMode>();
        if (p && p->isFirstTime && static_cast<int>(p->difficulty) == IntParam(0)) AddProgress(1);
    }
    // "_param" the current target, "_difficulty" the difficulty's name.
    std::string GetDescription() override {
        return MissionText::Describe(langCfR, {{"param", GetCurRequire()}}, IntParam(0));
    }
};

}  // namespace orbitwing
