#pragma once
// The player's progress with the support robot of one ship, created on first access.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct RobotData {
    int32_t id = 0;     // ship id
    int32_t card = 0;   // cards owned
    int32_t level = 0;  // robot level; 0 = not built

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("card", card);
        r("level", level);
    }
    bool operator==(const RobotData&) const = default;  // same values
};

}  // namespace orbitwing
