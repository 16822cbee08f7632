/*
 * Scans for the first key at or after t and interpolates from the key before it; keys within 1e-6
 * of each other give the later value undivided.
 */
#include "engine/particles/ParticleCurve.h"

namespace eng {

float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ParticleCurveKey& b = keys[i];
        if (t > b.time) continue;
        const ParticleCurveKey& a = keys[i - 1];
        float span = b.time - a.time;
        return span > 1e-6f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
    }
    return keys.back().value;
}

}  // namespace eng
