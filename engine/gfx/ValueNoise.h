#pragma once
// Seeded value noise and fractal sums of it (fBm) for textures: rock, nebulae, metal grain.
// Lattice values come from a hash of (seed, cell), interpolated with a quintic fade, so the field is
// smooth and the same on every platform. Periods make it tile: a period of P cells repeats every P
// units of the sample coordinate at the first octave (fBm doubles the period with the frequency).
#include <cstdint>

namespace eng {

class ValueNoise {
public:
    explicit ValueNoise(uint64_t seed) : seed_(seed) {}  // one seed, one field

    // Smooth noise in [0, 1]; periods in lattice cells, 0 for none.
    float Sample(float x, float y, int periodX = 0, int periodY = 0) const;
    // Sum of octaves, each at twice the frequency and `gain` times the weight; normalised to [0, 1].
    float Fbm(float x, float y, int octaves, float gain = 0.5f, int periodX = 0, int periodY = 0) const;

private:
    static float Lattice(int ix, int iy, uint32_t octaveSeed);  // hash of a lattice point in [0, 1]
    uint32_t OctaveSeed(int octave) const;  // each octave hashes with its own seed
    uint64_t seed_;
};

}  // namespace eng
