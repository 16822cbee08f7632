#pragma once
// One reward as a triple: what kind, which item (booster, robot or box id; 0 for currencies) and how
// many. Screens that grant or show rewards pass these around.
#include "game/core/RewardType.h"

namespace orbitwing {

struct RewardParam {
    RewardType rewardType = RewardType::NONE;  // what kind
    int param = 0;                             // which booster, robot or box
    int amount = 0;                            // how many
};

}  // namespace orbitwing
