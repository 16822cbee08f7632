#pragma once
// What the lose view shows: the ship that fell, the battle's score and the gold already added.
#include "game/ui/ViewParam.h"

namespace orbitwing {

struct LoseViewParam : ViewParam {
    int curShip = 0;   // ship id
    int curScore = 0;  // score of the battle
    int curGold = 0;   // gold kept from the battle (already added to the player)
};

}  // namespace orbitwing
