#pragma once
// Kinds of booster; the ids of the first five booster records equal these values.
namespace orbitwing {

enum class BoosterType : int {
    UPGRADE = 1,      // starts the battle one weapon level up
    BUFF = 2,         // starts with the maximum-power buff
    LIFE = 3,         // one more life
    ROCKET = 4,       // the screen-clearing rocket
    SHIELD = 5,       // the shield
    CHANGE_SHIP = 6,  // a pass to fly a ship other than the first
};

}  // namespace orbitwing
