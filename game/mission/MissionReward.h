#pragma once
// One reward a mission claim granted: what the reward dialog shows.
#include "game/core/RewardType.h"

namespace orbitwing {

struct MissionReward {
    RewardType rewardType = RewardType::NONE;  // the kind granted
    int rewardParam = 0;                       // which item of the kind (booster id, box id, ...)
    int amount = 0;                            // how many
};

}  // namespace orbitwing
