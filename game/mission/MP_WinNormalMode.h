#pragma once
// Mission event: a normal or tutorial level was won.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_WinNormalMode : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::WinNormalMode;  // the kind this payload is
    MP_WinNormalMode() : MissionParam(kKind) {}
    int level = 0;  // the level won
    bool isFirstTime = false;  // it was the highest unlocked level
};

}  // namespace orbitwing
