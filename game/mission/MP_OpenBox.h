#pragma once
// Mission event: a box was opened.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_OpenBox : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::OpenBox;  // the kind this payload is
    MP_OpenBox() : MissionParam(kKind) {}
};

}  // namespace orbitwing
