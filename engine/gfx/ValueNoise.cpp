/*
 * Computes smooth noise by hashing the four lattice corners around a point and blending them.
 * Sample does this once; Fbm repeats it per octave with a fresh seed and adds the results by
 * weight. With one octave Fbm equals Sample, as both start from octave seed 0.
 */
#include "engine/gfx/ValueNoise.h"

#include <cmath>

#include "engine/gfx/RecipeRandom.h"

namespace eng {

namespace {

// The slope is zero at 0 and 1, so neighbouring cells meet without creases.
inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The % operator keeps the sign of i, so negatives are shifted up: -1 with period 4 becomes 3.
inline int Wrap(int i, int period) {
    if (period <= 0) return i;
    int m = i % period;
    return m < 0 ? m + period : m;
}

}  // namespace

uint32_t ValueNoise::OctaveSeed(int octave) const {
    return static_cast<uint32_t>(RecipeRandom::Mix(seed_ + static_cast<uint64_t>(octave) * 0x632BE59BD9B4E019ull));
}

float ValueNoise::Lattice(int ix, int iy, uint32_t octaveSeed) {
    // Integer mix of the cell and the octave's seed (a murmur-style finaliser): cheap and well spread.
    uint32_t h = static_cast<uint32_t>(ix) * 0x8DA6B343u ^ static_cast<uint32_t>(iy) * 0xD8163841u ^ octaveSeed;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly; dividing by 2^24 - 1 lets the result reach 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777215.0f);
}

float ValueNoise::Sample(float x, float y, int periodX, int periodY) const {
    // floor, not a plain cast, keeps negatives right: -0.25 lies in cell -1 at fraction 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Fade(x - fx), ty = Fade(y - fy);
    // The right neighbour wraps on its own: with period 4, cell 3 blends towards cell 0, which
    // closes the seam.
    int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    uint32_t s = OctaveSeed(0);
    float a = Lattice(x0, y0, s), b = Lattice(x1, y0, s);
    float c = Lattice(x0, y1, s), d = Lattice(x1, y1, s);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::Fbm(float x, float y, int octaves, float gain, int periodX, int periodY) const {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        float fx = std::floor(x), fy = std::floor(y);
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = Fade(x - fx), ty = Fade(y - fy);
        int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
        int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
        uint32_t s = OctaveSeed(o);
        float a = Lattice(x0, y0, s), b = Lattice(x1, y0, s);
        float c = Lattice(x0, y1, s), d = Lattice(x1, y1, s);
        float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        sum += (top + (bottom - top) * ty) * weight;
        total += weight;
        weight *= gain;
        // Each octave doubles the frequency; a small offset keeps lattice points of octaves apart.
        x = x * 2.0f + 17.31f;
        y = y * 2.0f + 5.77f;
        // The period must double with the coordinate, or higher octaves would repeat at a
        // different distance from the first.
        if (periodX > 0) periodX *= 2;
        if (periodY > 0) periodY *= 2;
    }
    // Dividing by the summed weights (1.75 for three octaves at gain 0.5) restores the 0 to 1
    // range; no octaves gives 0.
    return total > 0 ? sum / total : 0.0f;
}

}  // namespace eng
