#pragma once
// A piecewise-linear colour gradient over a particle's life (0 at birth, 1 at death), alpha included.
// It multiplies the particle's start colour. Keys are kept sorted by time; flat outside them; with no
// keys it is white, so an unset gradient changes nothing.
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Reflector.h"

namespace eng {

struct ParticleGradientKey {
    float time = 0;   // 0..1 of the particle's life
    Color color = Color::White();
    void Reflect(Reflector& r) {
        r("t", time);
        r("color", color);
    }
};

struct ParticleGradient {
    std::vector<ParticleGradientKey> keys;

    // A blend from `from` at birth to `to` at death.
    static ParticleGradient Linear(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    Color Evaluate(float t) const;
    void Reflect(Reflector& r) { r("keys", keys); }
};

}  // namespace eng
