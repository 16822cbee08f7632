/*
 * Uses the inherited counting: each MP_KillEnemy event adds one, up to the row's last target.
 */
#pragma once
// Achievement: enemies killed.
#include "game/mission/AllMission.h"
#include "game/mission/MP_KillEnemy.h"

namespace orbitwing {

class AM_KillEnemies : public AllMission {
public:
    explicit AM_KillEnemies(const AllMissionCfR& cfR) : AllMission(cfR, MP_KillEnemy::kKind, "txtKillEnemy", "MapView") {}
};

}  // namespace orbitwing
