#pragma once
// An achievement: its kind, description key and the target and reward of each stage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class AllMissionCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("type", type);
        r("des", des);
        r("require", require);
        r("rewardType", rewardType);
        r("amount", amount);
        r("rewardParam", rewardParam);
        r("intParam", intParam);
    }

    int Id() const { return id; }  // achievement id
    int Type() const { return type; }  // AllMissionType
    const std::string& Des() const { return des; }  // language key of the description
    // Cumulative target of each stage.
    const std::vector<int>& RequireArr() const { return requireArr_.Get(require, ConfigList::Ints); }
    // Reward kind per stage.
    const std::vector<RewardType>& RewardTypeArr() const { return rewardTypeArr_.Get(rewardType, ConfigList::Enums<RewardType>); }
    // Reward amount per stage.
    const std::vector<int>& AmountArr() const { return amountArr_.Get(amount, ConfigList::Ints); }
    // Reward param per stage.
    const std::vector<int>& RewardParamArr() const { return rewardParamArr_.Get(rewardParam, ConfigList::Ints); }
    // Extra parameters of the kind.
    const std::vector<int>& IntParamArr() const { return intParamArr_.Get(intParam, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t type = 0;
    std::string des;
    std::string require;
    std::string rewardType;
    std::string amount;
    std::string rewardParam;
    std::string intParam;

    // Parsed on first use; never filled from CSV.
    CachedList<int> requireArr_;
    CachedList<RewardType> rewardTypeArr_;
    CachedList<int> amountArr_;
    CachedList<int> rewardParamArr_;
    CachedList<int> intParamArr_;
};

}  // namespace orbitwing
