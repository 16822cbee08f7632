#pragma once
// Mission event: an endless wave was cleared.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_PassWaveEndlessMode : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::PassWaveEndlessMode;  // the kind this payload is
    MP_PassWaveEndlessMode() : MissionParam(kKind) {}
    int waveCount = 0;  // waves cleared in the run
    float time = 0;  // seconds spent in running waves so far
};

}  // namespace orbitwing
