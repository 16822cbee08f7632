#pragma once
// The engine's random stream: xoshiro256** (Blackman and Vigna), its state filled from the seed by
// splitmix64. Our own arithmetic on fixed-width integers only, so a seed gives the same draws on every
// compiler, standard library and platform, which replays and the headless runner rely on.
// Every draw takes exactly one 64-bit output except the rejection loops (NextBelow's rare retry,
// InsideUnitCircle), whose extra outputs are themselves deterministic.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Rng {
public:
    explicit Rng(uint64_t seed = 0) { Seed(seed); }

    // Restarts the stream; the same seed always gives the same sequence.
    void Seed(uint64_t seed);

    // The next raw 64-bit output.
    uint64_t NextUInt64() {
        const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = RotateLeft(s_[3], 45);
        return result;
    }
    // The high half of the next output (the better-mixed bits).
    uint32_t NextUInt32() { return static_cast<uint32_t>(NextUInt64() >> 32); }

    // Uniform in [0, bound) without bias (Lemire's multiply-and-reject); 0 when bound is 0.
    uint32_t NextBelow(uint32_t bound) {
        uint64_t m = uint64_t{NextUInt32()} * bound;
        if (static_cast<uint32_t>(m) < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (static_cast<uint32_t>(m) < threshold) m = uint64_t{NextUInt32()} * bound;
        }
        return static_cast<uint32_t>(m >> 32);
    }

    // Uniform int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform int in [min, max]; min when max < min.
    int RangeInclusive(int min, int max);
    // Uniform float in [0, 1), on a grid of 2^-24.
    float Value01() { return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777216.0f); }
    // Uniform float between a and b, both ends included (a == b, or a > b, allowed).
    float Range(float a, float b);
    // A uniform point in the closed unit disc.
    Vec2 InsideUnitCircle();

    // Fisher-Yates: every order equally likely.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = NextBelow(static_cast<uint32_t>(i));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

private:
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

}  // namespace eng
