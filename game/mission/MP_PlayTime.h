#pragma once
// Mission event: one more second of real time in play.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_PlayTime : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::PlayTime;  // the kind this payload is
    MP_PlayTime() : MissionParam(kKind) {}
};

}  // namespace orbitwing
