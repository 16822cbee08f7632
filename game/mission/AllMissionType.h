#pragma once
// The kinds of achievement, as the achievement table's `type` column numbers them.
namespace orbitwing {

enum class AllMissionType : int {
    ENDLESS_TIME_ATK = 1,                     // an endless wave count within a time
    KILL_BOSS = 2,                            // bosses killed
    KILL_ENEMY = 3,                           // enemies killed
    PASS_LEVEL = 4,                           // the highest normal level won
    PASS_LEVEL_WAVE = 5,                      // normal-mode waves cleared
    WIN_BOSS_MODE = 6,                        // boss-mode wins
    WIN_BOSS_MODE_DIFFICULTY_FIRST_TIME = 7,  // first boss-mode wins at a difficulty
    WIN_LEVEL_TIMES = 8,                      // normal levels won
};

}  // namespace orbitwing
