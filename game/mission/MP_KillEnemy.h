#pragma once
// Mission event: an enemy died from damage.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_KillEnemy : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::KillEnemy;  // the kind this payload is
    MP_KillEnemy() : MissionParam(kKind) {}
};

}  // namespace orbitwing
