#pragma once
// Timing helpers of the attention animations.
#include <cmath>

namespace orbitwing {

struct UiAnimTime {
    // Rises from 0 to length as t goes from 0 to length, falls back to 0 by 2 x length, and repeats.
    static float PingPong(float t, float length) {
        if (length <= 0) return 0;
        float m = std::fmod(t, 2 * length);
        if (m < 0) m += 2 * length;
        return m <= length ? m : 2 * length - m;
    }
};

}  // namespace orbitwing
