#pragma once
// Mission event: the wheel was spun.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_SpinWheel : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::SpinWheel;  // the kind this payload is
    MP_SpinWheel() : MissionParam(kKind) {}
};

}  // namespace orbitwing
