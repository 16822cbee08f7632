#pragma once
// Mission event: a ship power or limit level was bought.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_UpgradeFighter : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::UpgradeFighter;  // the kind this payload is
    MP_UpgradeFighter() : MissionParam(kKind) {}
};

}  // namespace orbitwing
