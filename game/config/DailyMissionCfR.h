#pragma once
// A daily mission: its kind, description key, target and reward.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class DailyMissionCfR {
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

    int Id() const { return id; }  // mission id
    int Type() const { return type; }  // DailyMissionType
    const std::string& Des() const { return des; }  // language key of the description
    int Require() const { return require; }  // target count (seconds for the play-time kind)
    int Amount() const { return amount; }  // reward amount
    int RewardParam() const { return rewardParam; }  // reward param
    // Reward kind.
    orbitwing::RewardType RewardType() const { return static_cast<orbitwing::RewardType>(rewardType); }
    // Extra parameters of the mission kind.
    const std::vector<int>& IntParamArr() const { return intParamArr_.Get(intParam, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t type = 0;
    std::string des;
    int32_t require = 0;
    int32_t rewardType = 0;
    int32_t amount = 0;
    int32_t rewardParam = 0;
    std::string intParam;

    // Parsed on first use; never filled from CSV.
    CachedList<int> intParamArr_;
};

}  // namespace orbitwing
