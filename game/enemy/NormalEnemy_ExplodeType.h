#pragma once
// The bullets a normal enemy scatters when it is killed.
#include <cstdint>

namespace orbitwing {

enum class NormalEnemy_ExplodeType : int32_t {
    NONE = 0,    // none
    CROSS = 1,   // up, down, left, right
    FAN2 = 2,    // two over 45 degrees, centred down
    FAN3 = 3,    // three over 45 degrees, centred down
    CIRCLE = 4,  // seven over 360 degrees, centred down (two go straight up)
};

}  // namespace orbitwing
