#pragma once
// Boss-mode progress with one boss, created on first access.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct BossModeData {
    int32_t id = 0;           // BossModeCf id
    int32_t rewardCount = 0;  // wins paid so far

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("rewardCount", rewardCount);
    }
    bool operator==(const BossModeData&) const = default;  // same values
};

}  // namespace orbitwing
