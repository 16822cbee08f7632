/*
 * Checks the random stream behind the noise sounds: that it repeats for a seed, that its first raw
 * values stay fixed, and that the floats drawn from it are evenly spread over their range. The
 * statistical checks use fixed seeds, so they give the same result on each run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/NoiseSource.h"

using eng::synth::NoiseSource;

TEST(NoiseSource, SameSeedRepeatsAndOtherSeedsDiffer) {
    NoiseSource a(7), b(7), c(8);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        float va = a.Next();
        EXPECT_EQ(va, b.Next());
        // Two different streams may now and then draw the same value, so a few matches in 1000 are
        // allowed.
        if (va != c.Next()) ++differences;
    }
    EXPECT_GT(differences, 990);
}

TEST(NoiseSource, KnownFirstValuesPinTheStream) {
    // Every synthesised sound depends on this stream: a changed generator changes every clip's bytes.
    NoiseSource n(1);
    EXPECT_EQ(n.NextBits(), 1412771199u);
    EXPECT_EQ(n.NextBits(), 1791099446u);
    EXPECT_EQ(n.NextBits(), 124312908u);
}

TEST(NoiseSource, WhiteNoiseIsCentredAndInRange) {
    NoiseSource n(3);
    double sum = 0.0, sumSq = 0.0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        float v = n.Next();
        ASSERT_GE(v, -1.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
        sumSq += static_cast<double>(v) * v;
    }
    EXPECT_NEAR(sum / count, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(sumSq / count), 1.0 / std::sqrt(3.0), 0.01);   // RMS of uniform [-1, 1)
}

TEST(NoiseSource, UniformStaysInItsRange) {
    NoiseSource n(5);
    // Both start on the wrong side of the range, so the first draw replaces them.
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        float v = n.Uniform(2.0f, 4.0f);
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    EXPECT_GE(lo, 2.0f);
    EXPECT_LT(hi, 4.0f);
    // With 10000 draws over a width of 2, values should come well within 0.01 of both ends. A
    // range that was too narrow would fail here.
    EXPECT_LT(lo, 2.01f);
    EXPECT_GT(hi, 3.99f);
}
