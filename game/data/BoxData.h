#pragma once
// The player's boxes of one kind and the adverts watched toward the next free one.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct BoxData {
    int32_t id = 0;      // BoxCf id
    int32_t amount = 0;  // boxes owned
    int32_t ads = 0;     // adverts watched toward the next free box

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("amount", amount);
        r("ads", ads);
    }
    bool operator==(const BoxData&) const = default;  // same values
};

}  // namespace orbitwing
