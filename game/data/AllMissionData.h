#pragma once
// Progress on one achievement.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct AllMissionData {
    int32_t id = 0;           // AllMissionCf id
    int32_t progress = 0;     // counted so far
    int32_t rewardIndex = 0;  // stages claimed

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("progress", progress);
        r("rewardIndex", rewardIndex);
    }
    bool operator==(const AllMissionData&) const = default;  // same values
};

}  // namespace orbitwing
