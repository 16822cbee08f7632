#pragma once
// Mission event: an endless run ended.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_LoseEndless : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::LoseEndless;  // the kind this payload is
    MP_LoseEndless() : MissionParam(kKind) {}
};

}  // namespace orbitwing
