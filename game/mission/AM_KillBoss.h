/*
 * Uses the inherited counting: one per MP_KillBoss event, held at the row's last target.
 */
#pragma once
// Achievement: bosses killed.
#include "game/mission/AllMission.h"
#include "game/mission/MP_KillBoss.h"

namespace orbitwing {

class AM_KillBoss : public AllMission {
public:
    explicit AM_KillBoss(const AllMissionCfR& cfR) : AllMission(cfR, MP_KillBoss::kKind, "txtKillBoss", "MapView") {}
};

}  // namespace orbitwing
