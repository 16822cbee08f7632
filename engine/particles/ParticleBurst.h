#pragma once
// A burst of an effect: `count` particles at `time` seconds into each cycle of the effect, fired
// `cycles` times `interval` seconds apart (cycles 0: again and again until the cycle ends). Firings at or
// after the effect's duration never happen.
#include "engine/reflect/Reflector.h"

namespace eng {

struct ParticleBurst {
    float time = 0;        // seconds after the cycle starts
    int count = 30;        // particles per firing
    int cycles = 1;        // firings; 0 = until the end of the cycle
    float interval = 0.01f;  // seconds between firings

    void Reflect(Reflector& r) {
        r("time", time);
        r("count", count);
        r("cycles", cycles);
        r("interval", interval);
    }
};

}  // namespace eng
