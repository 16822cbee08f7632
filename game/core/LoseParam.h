#pragma once
// The battle's figures when the player dies without a revive.
namespace orbitwing {

struct LoseParam {
    int curShip = 0;   // ship id at death
    int curScore = 0;  // score of the battle
    int curGold = 0;   // gold collected in the battle
};

}  // namespace orbitwing
