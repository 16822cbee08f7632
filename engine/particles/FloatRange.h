#pragma once
// A value drawn between two bounds for each new particle (lifetime, speed, size, rotation).
#include "engine/base/Math.h"
#include "engine/reflect/Reflector.h"

namespace eng {

struct FloatRange {
    float min = 0;
    float max = 0;

    // Both bounds at one value: every particle gets exactly that.
    static constexpr FloatRange Constant(float v) { return {v, v}; }
    // The value at t in [0, 1] between the bounds.
    float At(float t) const { return min + (max - min) * t; }
    void Reflect(Reflector& r) {
        r("min", min);
        r("max", max);
    }
};

}  // namespace eng
