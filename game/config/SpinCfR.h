#pragma once
// One sector of the spin wheel and its reward.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class SpinCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("rewardType", rewardType);
        r("amount", amount);
        r("intParam", intParam);
    }

    int Id() const { return id; }  // sector, in wheel order
    int Amount() const { return amount; }  // how many
    int IntParam() const { return intParam; }  // booster id of a BOOSTER sector, else 0
    // What the sector grants.
    orbitwing::RewardType RewardType() const { return static_cast<orbitwing::RewardType>(rewardType); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t rewardType = 0;
    int32_t amount = 0;
    int32_t intParam = 0;
};

}  // namespace orbitwing
