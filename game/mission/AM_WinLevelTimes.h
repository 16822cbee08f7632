/*
 * Adds one per MP_WinNormalMode event, whatever the level, where AM_PassLevel keeps the highest
 * level instead.
 */
#pragma once
// Achievement: normal levels won.
#include "game/mission/AllMission.h"
#include "game/mission/MP_WinNormalMode.h"

namespace orbitwing {

class AM_WinLevelTimes : public AllMission {
public:
    explicit AM_WinLevelTimes(const AllMissionCfR& cfR) : AllMission(cfR, MP_WinNormalMode::kKind, "txtWinLevel", "MapView") {}
};

}  // namespace orbitwing
