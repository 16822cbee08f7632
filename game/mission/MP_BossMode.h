#pragma once
// Mission event: a boss-mode battle was won.
#include "game/core/GameDifficulty.h"
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_BossMode : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::BossMode;  // the kind this payload is
    MP_BossMode() : MissionParam(kKind) {}
    GameDifficulty difficulty = GameDifficulty::NORMAL;  // the difficulty won
    bool isFirstTime = false;  // a first-win reward was paid
};

}  // namespace orbitwing
