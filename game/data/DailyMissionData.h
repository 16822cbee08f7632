#pragma once
// Progress on one of today's daily missions.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct DailyMissionData {
    int32_t id = 0;         // DailyMissionCf id
    int32_t progress = 0;   // counted so far
    int32_t require = 0;    // target
    bool isReward = false;  // claimed

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("progress", progress);
        r("require", require);
        r("isReward", isReward);
    }
    bool operator==(const DailyMissionData&) const = default;  // same values
};

}  // namespace orbitwing
