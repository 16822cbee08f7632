#pragma once
// Mission event: a wave of a normal or tutorial level was cleared.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_PassWaveNormalMode : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::PassWaveNormalMode;  // the kind this payload is
    MP_PassWaveNormalMode() : MissionParam(kKind) {}
};

}  // namespace orbitwing
