#pragma once
// Achievement: boss-mode wins at any difficulty.
#include "game/mission/AllMission.h"
#include "game/mission/MP_BossMode.h"

namespace orbitwing {

class AM_WinBossMode : public AllMission {
public:
    explicit AM_WinBossMode(const AllMissionCfR& cfR) : AllMission(cfR, MP_BossMode::kKind, "txtWinBossMode", "BossView") {}
};

}  // namespace orbitwing
