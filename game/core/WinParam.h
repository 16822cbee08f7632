#pragma once
// The battle's figures when the player wins.
namespace orbitwing {

struct WinParam {
    int curShip = 0;   // ship id at the win
    int curScore = 0;  // score of the battle
    int curGold = 0;   // gold earned in the battle
};

}  // namespace orbitwing
