/*
 * Finds the first key at or after t and blends from the one before: between keys at 0.2 and 0.6, t
 * = 0.4 gives a blend factor of 0.5.
 */
#include "engine/particles/ParticleGradient.h"

namespace eng {

Color ParticleGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ParticleGradientKey& b = keys[i];
        if (t > b.time) continue;
        const ParticleGradientKey& a = keys[i - 1];
        float span = b.time - a.time;
        return span > 1e-6f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
    return keys.back().color;
}

}  // namespace eng
