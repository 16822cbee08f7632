#pragma once
// A start colour drawn between two colours for each new particle (one blend factor for all channels).
#include "engine/base/Math.h"
#include "engine/reflect/Reflector.h"

namespace eng {

struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();

    static constexpr ColorRange Constant(Color c) { return {c, c}; }
    // The colour at t in [0, 1] between the two.
    Color At(float t) const { return Color::Lerp(min, max, t); }
    void Reflect(Reflector& r) {
        r("min", min);
        r("max", max);
    }
};

}  // namespace eng
