#pragma once
// Mission event: a booster of the battle was applied.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_UseBooster : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::UseBooster;  // the kind this payload is
    MP_UseBooster() : MissionParam(kKind) {}
};

}  // namespace orbitwing
