#pragma once
// Endless-mode progress: the best wave reached and the wave rewards claimed.
#include <cstdint>
#include <vector>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct EndlessData {
    int32_t bestWave = 0;                  // best wave reached
    std::vector<int32_t> receivedRewards;  // EndlessRewardCf ids claimed, in claim order

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("bestWave", bestWave);
        r("receivedRewards", receivedRewards);
    }
    bool operator==(const EndlessData&) const = default;  // same values
};

}  // namespace orbitwing
