#pragma once
// The synthesiser's own random stream (PCG32). Sounds use it so that a recipe renders the same bytes
// everywhere, and so that rendering never draws from a gameplay random stream.
#include <cstdint>

namespace eng::synth {

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed = 1);   // each seed gives its own stream
    uint32_t NextBits();               // 32 uniformly distributed bits
    float Next();                      // white noise sample in [-1, 1)
    float Uniform(float lo, float hi); // uniform value in [lo, hi), for recipe variations
private:
    uint64_t state_ = 0;
};

}  // namespace eng::synth
