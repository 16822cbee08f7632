#pragma once
// How many of one booster the player holds.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct BoosterData {
    int32_t id = 0;      // BoosterCf id
    int32_t amount = 0;  // held; never below 0

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("amount", amount);
    }
    bool operator==(const BoosterData&) const = default;  // same values
};

}  // namespace orbitwing
