#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

#include "engine/base/Rng.h"

using eng::Rng;

// The first outputs are pinned: replays and stored battle seeds depend on them, so a change of algorithm
// or seeding must be a deliberate, visible decision. Values from a reference implementation of
// splitmix64 and xoshiro256**.
TEST(Rng, FirstOutputsForAGivenSeedArePinned) {
    struct Golden {
        uint64_t seed;
        uint64_t first[4];
    };
    const Golden golden[] = {
        {0, {0x99EC5F36CB75F2B4ull, 0xBF6E1F784956452Aull, 0x1A5F849D4933E6E0ull, 0x6AA594F1262D2D2Cull}},
        {1, {0xB3F2AF6D0FC710C5ull, 0x853B559647364CEAull, 0x92F89756082A4514ull, 0x642E1C7BC266A3A7ull}},
        {42, {0x15780B2E0C2EC716ull, 0x6104D9866D113A7Eull, 0xAE17533239E499A1ull, 0xECB8AD4703B360A1ull}},
    };
    for (const auto& g : golden) {
        Rng rng(g.seed);
        for (uint64_t expected : g.first) EXPECT_EQ(rng.NextUInt64(), expected) << "seed " << g.seed;
    }
}

TEST(Rng, DerivedDrawsArePinned) {
    Rng rng(42);
    const int expectedRange[] = {8, 37, 68, 92, 99, 76, 71, 85};
    for (int e : expectedRange) EXPECT_EQ(rng.Range(0, 100), e);
    const uint32_t expectedGrid[] = {12773742, 9786977, 11449659, 4876763};  // Value01 * 2^24
    for (uint32_t e : expectedGrid) EXPECT_EQ(rng.Value01(), static_cast<float>(e) / 16777216.0f);

    Rng shuffler(7);
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7};
    shuffler.Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{6, 0, 2, 3, 4, 7, 1, 5}));
}

TEST(Rng, SeedRestartsTheStreamAndCopiesContinueIdentically) {
    Rng a(123);
    const uint64_t first = a.NextUInt64();
    a.NextUInt64();
    a.Seed(123);
    EXPECT_EQ(a.NextUInt64(), first);

    Rng b = a;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt32(), b.NextUInt32());
    EXPECT_NE(Rng(1).NextUInt64(), Rng(2).NextUInt64());
}

TEST(Rng, IntRangesStayInBoundsAndCoverEveryValue) {
    Rng rng(5);
    std::map<int, int> exclusive, inclusive;
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) {
        ++exclusive[rng.Range(-3, 4)];
        ++inclusive[rng.RangeInclusive(1, 3)];
    }
    ASSERT_EQ(exclusive.size(), 7u);
    EXPECT_EQ(exclusive.begin()->first, -3);
    EXPECT_EQ(exclusive.rbegin()->first, 3);
    for (auto [value, count] : exclusive) EXPECT_NEAR(count, draws / 7, draws / 7 / 10) << value;
    ASSERT_EQ(inclusive.size(), 3u);
    EXPECT_EQ(inclusive.begin()->first, 1);
    EXPECT_EQ(inclusive.rbegin()->first, 3);

    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.RangeInclusive(9, 9), 9);
    EXPECT_EQ(rng.RangeInclusive(9, 1), 9);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 64; ++i) {
        int v = rng.RangeInclusive(INT_MIN, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
        int w = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(w, INT_MAX);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

// A bound of 3 * 2^30 exposes both classic faults: plain modulo doubles the odds of values below 2^30,
// and multiply-shift without the rejection step doubles the odds of multiples of 3.
TEST(Rng, NextBelowHasNoBiasForLargeBounds) {
    Rng rng(99);
    const uint32_t bound = 3u << 30;
    const int draws = 60000;
    int low = 0, multiplesOf3 = 0;
    for (int i = 0; i < draws; ++i) {
        uint32_t v = rng.NextBelow(bound);
        ASSERT_LT(v, bound);
        low += v < (1u << 30);
        multiplesOf3 += v % 3 == 0;
    }
    EXPECT_NEAR(low / double(draws), 1.0 / 3, 0.02);
    EXPECT_NEAR(multiplesOf3 / double(draws), 1.0 / 3, 0.02);
    EXPECT_EQ(rng.NextBelow(1), 0u);
}

TEST(Rng, FloatRangesStayInsideTheirInterval) {
    Rng rng(11);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float u = rng.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
        float r = rng.Range(-2.5f, 7.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.0f);
        float reversed = rng.Range(5.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 5.0f);
        float tiny = rng.Range(0.1f, 0.3f);  // endpoints that are not exact in binary
        ASSERT_GE(tiny, 0.1f);
        ASSERT_LE(tiny, 0.3f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(rng.Range(3.0f, 3.0f), 3.0f);
}

// Uniform over the disc's area: a quarter of the points lie within radius 0.5 (uniform radius would
// give a half), and the mean is the centre.
TEST(Rng, InsideUnitCircleIsUniformOverTheDisc) {
    Rng rng(3);
    const int draws = 40000;
    int inner = 0;
    eng::Vec2 sum;
    for (int i = 0; i < draws; ++i) {
        eng::Vec2 p = rng.InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f);
        inner += p.SqrLength() <= 0.25f;
        sum += p;
    }
    EXPECT_NEAR(inner / double(draws), 0.25, 0.01);
    EXPECT_NEAR(sum.x / draws, 0.0, 0.01);
    EXPECT_NEAR(sum.y / draws, 0.0, 0.01);
}

// Every order of three items comes up equally often; the naive "swap with any index" shuffle fails this.
TEST(Rng, ShuffleGivesEveryOrderEqually) {
    Rng rng(8);
    std::map<std::vector<int>, int> orders;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> v{1, 2, 3};
        rng.Shuffle(v);
        ++orders[v];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);

    std::vector<int> big(100);
    std::iota(big.begin(), big.end(), 0);
    rng.Shuffle(big);
    std::vector<int> sorted = big;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(sorted[i], i);
    std::vector<int> empty;
    rng.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}
