#pragma once
// Achievement: an endless time attack: one wave count cleared within a time, once.
#include <algorithm>
#include <string>

#include "game/mission/AllMission.h"
#include "game/mission/MP_PassWaveEndlessMode.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

class AM_EndlessTimeAttack : public AllMission {
public:
    explicit AM_EndlessTimeAttack(const AllMissionCfR& cfR) : AllMission(cfR, MP_PassWaveEndlessMode::kKind, "txtEndlessTimeAtk", "EndlessView") {}
    // Counts once: a cleared wave at or past IntParamArr[1] within IntParamArr[0] seconds.
    void OnReceiveParam(const MissionParam& param) override {
        const auto* p = param.As<MP_PassWaveEndlessMode>();
        if (!p || p->waveCount < IntParam(1) || p->time > static_cast<float>(IntParam(0))) return;
        SetProgress(std::clamp(Data().progress + 1, 0, 1));
    }
    // "_time" the time limit, "_wave" the wave count.
    std::string GetDescription() override {
        return MissionText::Describe(langCfR, {{"time", IntParam(0)}, {"wave", IntParam(1)}});
    }
};

}  // namespace orbitwing
