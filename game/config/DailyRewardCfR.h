#pragma once
// One day of the login calendar and its two rewards.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class DailyRewardCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("type1", type1);
        r("param1", param1);
        r("amount1", amount1);
        r("type2", type2);
        r("param2", param2);
        r("amount2", amount2);
    }

    int Id() const { return id; }  // day number
    int Param1() const { return param1; }  // param of the first reward
    int Amount1() const { return amount1; }  // amount of the first reward
    int Param2() const { return param2; }  // param of the second reward
    int Amount2() const { return amount2; }  // amount of the second reward
    // Kind of the first reward.
    RewardType Type1() const { return static_cast<RewardType>(type1); }
    // Kind of the second reward.
    RewardType Type2() const { return static_cast<RewardType>(type2); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t type1 = 0;
    int32_t param1 = 0;
    int32_t amount1 = 0;
    int32_t type2 = 0;
    int32_t param2 = 0;
    int32_t amount2 = 0;
};

}  // namespace orbitwing
