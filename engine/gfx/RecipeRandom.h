#pragma once
// The art recipes' own random numbers: a splitmix64 stream from a fixed seed.
// Kept apart from every gameplay stream so drawing a sprite never shifts the game's sequence,
// and written out in full so every standard library draws the same art.
#include <cstdint>

namespace eng {

class RecipeRandom {
public:
    explicit RecipeRandom(uint64_t seed) : state_(seed) {}  // a recipe's fixed seed

    // The next 64 raw bits.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), 24 bits of resolution.
    float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi]; lo when hi < lo.
    int RangeInt(int lo, int hi) {
        if (hi <= lo) return lo;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1u;
        return lo + static_cast<int>(Next() % span);
    }
    // True with the given probability.
    bool Chance(float p) { return Unit() < p; }

    // Stateless mix of a value, for hashing lattice points and names.
    static uint64_t Mix(uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

private:
    uint64_t state_;
};

}  // namespace eng
