#pragma once
// What the battle HUD is set up with when the ship has flown in.
#include "game/ui/ViewParam.h"

namespace orbitwing {

struct IngameViewParam : ViewParam {
    int level = 0;          // level id
    int gameMode = 0;       // the difficulty, 1 to 3
    bool isShield = false;  // the shield booster was taken into this battle
    bool isRocket = false;  // the rocket booster was taken into this battle
};

}  // namespace orbitwing
