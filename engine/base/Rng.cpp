#include "engine/base/Rng.h"

namespace eng {

void Rng::Seed(uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state; it never yields the all-zero state.
    for (uint64_t& word : s_) {
        uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + NextBelow(span));
}

int Rng::RangeInclusive(int min, int max) {
    if (max < min) return min;
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    if (span > int64_t{UINT32_MAX}) return static_cast<int>(NextUInt32());  // the whole int range
    return static_cast<int>(static_cast<int64_t>(min) + NextBelow(static_cast<uint32_t>(span)));
}

float Rng::Range(float a, float b) {
    // t on the grid k / 2^24 with k in [0, 2^24], so both ends can come up.
    const uint32_t k = NextBelow((1u << 24) + 1);
    if (k == (1u << 24)) return b;
    const float v = a + (b - a) * (static_cast<float>(k) * (1.0f / 16777216.0f));
    // Rounding must not step past b.
    if (a <= b) return v > b ? b : v;
    return v < b ? b : v;
}

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

}  // namespace eng
