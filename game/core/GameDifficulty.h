#pragma once
// Difficulty of a battle; the number is also the stars a level win is worth.
namespace orbitwing {

enum class GameDifficulty : int {
    NORMAL = 1,     // one star
    HARD = 2,       // two stars
    NIGHTMARE = 3,  // three stars
};

}  // namespace orbitwing
