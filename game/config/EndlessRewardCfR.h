#pragma once
// A reward of endless mode, claimable once the best wave reaches its wave.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class EndlessRewardCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("wave", wave);
        r("type", type);
        r("param", param);
        r("amount", amount);
    }

    int Id() const { return id; }  // entry id; ids are consecutive in wave order
    int Wave() const { return wave; }  // best endless wave that makes it claimable
    int Param() const { return param; }  // booster, robot or box id
    int Amount() const { return amount; }  // how many
    // What is granted.
    RewardType Type() const { return static_cast<RewardType>(type); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t wave = 0;
    int32_t type = 0;
    int32_t param = 0;
    int32_t amount = 0;
};

}  // namespace orbitwing
