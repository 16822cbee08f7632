#pragma once
// Mission event: a boss began to die.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_KillBoss : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::KillBoss;  // the kind this payload is
    MP_KillBoss() : MissionParam(kKind) {}
};

}  // namespace orbitwing
