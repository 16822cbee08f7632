#pragma once
// The four kinds of battle: campaign levels, endless waves, one boss, and the first-run tutorial.
namespace orbitwing {

enum class Level_Mode : int {
    NORMAL = 0,    // a level of the world map
    ENDLESS = 1,   // waves of rising strength until the player dies
    BOSS = 2,      // one boss of the boss-mode list
    TUTORIAL = 3,  // the guided first battle
};

}  // namespace orbitwing
