/*
 * Uses the inherited counting: each MP_PassWaveNormalMode event adds one, whichever wave it was,
 * up to the last target.
 */
#pragma once
// Achievement: normal-mode waves cleared.
#include "game/mission/AllMission.h"
#include "game/mission/MP_PassWaveNormalMode.h"

namespace orbitwing {

class AM_PassLevelWave : public AllMission {
public:
    explicit AM_PassLevelWave(const AllMissionCfR& cfR) : AllMission(cfR, MP_PassWaveNormalMode::kKind, "txtPassLevelWave", "MapView") {}
};

}  // namespace orbitwing
