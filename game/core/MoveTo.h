#pragma once
// The menu view opened when the menu scene is entered next.
namespace orbitwing {

enum class MoveTo : int {
    HOME = 0,          // home view
    CHOOSE_LEVEL = 1,  // level choice
    UPGRADE = 2,       // hangar
    BOSS_MODE = 3,     // boss mode list
    ENDLESS_MODE = 4,  // endless mode
};

}  // namespace orbitwing
