#pragma once
// What a reward triple (type, param, amount) grants; param names the booster, robot or box.
namespace orbitwing {

enum class RewardType : int {
    NONE = 0,     // nothing
    GOLD = 1,     // gold, param ignored
    CRYSTAL = 2,  // crystals, param ignored
    BOOSTER = 3,  // boosters of BoosterCf id param
    CARD = 4,     // cards of the robot RobotCf id param
    BOX = 5,      // boxes of BoxCf id param
    NO_ADS = 6,   // adverts removed
};

}  // namespace orbitwing
