#pragma once
// Achievement: the highest normal level won.
#include <string>

#include "game/mission/AllMission.h"
#include "game/mission/MP_WinNormalMode.h"

namespace orbitwing {

class AM_PassLevel : public AllMission {
public:
    explicit AM_PassLevel(const AllMissionCfR& cfR) : AllMission(cfR, MP_WinNormalMode::kKind, "txtPassLevel", "MapView") {}
    // Keeps the highest level won.
    void OnReceiveParam(const MissionParam& param) override {
        const auto* p = param.As<MP_WinNormalMode>();
        if (p && p->level > Data().progress) SetProgress(p->level);
    }
};

}  // namespace orbitwing
