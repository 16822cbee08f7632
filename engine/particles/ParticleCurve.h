#pragma once
// A piecewise-linear curve over a particle's life (0 at birth, 1 at death), used for size over lifetime.
// Keys are kept sorted by time; before the first key and after the last the curve is flat. With no keys
// it is 1 everywhere, so an unset curve leaves sizes alone.
#include <vector>

#include "engine/reflect/Reflector.h"

namespace eng {

struct ParticleCurveKey {
    float time = 0;   // 0..1 of the particle's life
    float value = 1;
    void Reflect(Reflector& r) {
        r("t", time);
        r("v", value);
    }
};

struct ParticleCurve {
    std::vector<ParticleCurveKey> keys;

    // A straight line from `from` at birth to `to` at death.
    static ParticleCurve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
    float Evaluate(float t) const;
    void Reflect(Reflector& r) { r("keys", keys); }
};

}  // namespace eng
