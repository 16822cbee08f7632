/*
 * Pins down the random generator and the noise that are built from a seed. The generator must
 * reproduce an exact sequence and stay inside the ranges asked for. The noise must be repeatable
 * for a seed, stay within 0 to 1, vary smoothly and tile when given periods.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/gfx/RecipeRandom.h"
#include "engine/gfx/ValueNoise.h"

namespace {

TEST(RecipeRandom, IsSplitMix64WithAFixedSequence) {
    // The published first outputs of splitmix64 from seed 0: art must not change between platforms.
    eng::RecipeRandom r(0);
    EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(r.Next(), 0x06C45D188009454Full);
}

TEST(RecipeRandom, RangesStayInsideTheirBounds) {
    eng::RecipeRandom r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        float u = r.Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        float f = r.Range(-3.0f, 5.0f);
        ASSERT_GE(f, -3.0f);
        ASSERT_LT(f, 5.0f);
        int k = r.RangeInt(-2, 3);
        ASSERT_GE(k, -2);
        ASSERT_LE(k, 3);
        seen.insert(k);
    }
    // RangeInt includes both ends, so -2 to 3 gives six values, and 2000 draws must hit them all.
    EXPECT_EQ(seen.size(), 6u);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(r.RangeInt(7, 3), 7);
}

TEST(ValueNoise, SeededSmoothAndBounded) {
    eng::ValueNoise a(7), b(7), c(8);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        float x = i * 0.173f - 9.0f, y = i * 0.091f + 3.0f;
        float v = a.Fbm(x, y, 5);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        EXPECT_EQ(v, b.Fbm(x, y, 5));
        differ += std::fabs(v - c.Fbm(x, y, 5)) > 1e-3f;
        // Continuity: a step of a hundredth of a cell barely changes the single-octave value.
        EXPECT_NEAR(a.Sample(x, y), a.Sample(x + 0.01f, y), 0.03f);
    }
    EXPECT_GT(differ, 150);
}

TEST(ValueNoise, PeriodsMakeItTile) {
    eng::ValueNoise n(3);
    for (int i = 0; i < 50; ++i) {
        float x = i * 0.37f, y = i * 0.21f;
        // With a y period of 4, moving y by 4 must land on the same value even with five octaves
        // summed.
        EXPECT_NEAR(n.Fbm(x, y, 5, 0.5f, 0, 4), n.Fbm(x, y + 4.0f, 5, 0.5f, 0, 4), 1e-4f);
        EXPECT_NEAR(n.Sample(x, y, 3, 0), n.Sample(x + 3.0f, y, 3, 0), 1e-4f);
    }
}

}  // namespace
