/*
 * Steps a 64-bit state by a multiply and an add, and scrambles the old state into 32 output bits;
 * the float methods use the top 24.
 */
#include "engine/audio/synth/NoiseSource.h"

namespace eng::synth {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

NoiseSource::NoiseSource(uint32_t seed) {
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t NoiseSource::NextBits() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, which would be undefined when rot is 0, into a shift by 0.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

float NoiseSource::Next() {
    // 24 bits fit a float mantissa exactly.
    return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float NoiseSource::Uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng::synth
