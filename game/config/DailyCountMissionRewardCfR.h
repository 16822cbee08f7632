#pragma once
// A daily milestone: rewards for clearing a number of daily missions in a day.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class DailyCountMissionRewardCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("require", require);
        r("rewardType", rewardType);
        r("rewardParam", rewardParam);
        r("amount", amount);
    }

    int Id() const { return id; }  // milestone id
    int Require() const { return require; }  // daily missions to clear
    // Reward kinds.
    const std::vector<RewardType>& RewardTypeArr() const { return rewardTypeArr_.Get(rewardType, ConfigList::Enums<RewardType>); }
    // Reward params.
    const std::vector<int>& RewardParamArr() const { return rewardParamArr_.Get(rewardParam, ConfigList::Ints); }
    // Reward amounts.
    const std::vector<int>& AmountArr() const { return amountArr_.Get(amount, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t require = 0;
    std::string rewardType;
    std::string rewardParam;
    std::string amount;

    // Parsed on first use; never filled from CSV.
    CachedList<RewardType> rewardTypeArr_;
    CachedList<int> rewardParamArr_;
    CachedList<int> amountArr_;
};

}  // namespace orbitwing
