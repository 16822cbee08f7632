#pragma once
// The kinds of daily mission, as the daily table's `type` column numbers them.
namespace orbitwing {

enum class DailyMissionType : int {
    ADS = 1,           // rewarded adverts watched
    BOSS_MODE = 2,     // boss-mode wins
    KILL_ENEMY = 3,    // enemies killed
    OPEN_BOX = 4,      // boxes opened
    PLAY_ENDLESS = 5,  // endless runs finished
    PLAY_NORMAL = 6,   // normal levels won
    PLAY_TIME = 7,     // seconds of play
    UP_FIGHTER = 8,    // ship levels bought
    USE_BOOSTER = 9,   // boosters used
    SPIN_WHEEL = 10,   // wheel spins
};

}  // namespace orbitwing
