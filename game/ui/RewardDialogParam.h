#pragma once
// What the reward dialog shows: a list of rewards, and how many of them (0: the whole list).
#include <vector>

#include "game/core/RewardParam.h"
#include "game/ui/DialogParam.h"

namespace orbitwing {

struct RewardDialogParam : DialogParam {
    std::vector<RewardParam> rewardParams;  // in showing order
    int numberOfReward = 0;                 // 0: all; n > 0: the first n
};

}  // namespace orbitwing
