#pragma once
// What the win view shows: the ship that won, the battle's score and the gold already added.
#include "game/ui/ViewParam.h"

namespace orbitwing {

struct WinViewParam : ViewParam {
    int curShip = 0;   // ship id
    int curScore = 0;  // score of the battle
    int curGold = 0;   // gold won in the battle (already added to the player)
};

}  // namespace orbitwing
