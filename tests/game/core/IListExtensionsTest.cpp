// List shuffling on the gameplay stream (one draw per position, so replays stay in step) and sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameConstant.h"
#include "game/core/IListExtensions.h"

namespace {

using orbitwing::GameConstant;
using orbitwing::IListExtensions;

TEST(IListExtensions, ShuffleIsAPermutationDrawnOncePerPositionFromTheGameplayStream) {
    GameConstant::rnd.Seed(11);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(items);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(items, sorted);

    // The same swaps, drawn by hand: j in i..7 for i = 0..6, and nothing more.
    eng::Rng same(11);
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 7; ++i) std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(same.RangeInclusive(i, 7))]);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(GameConstant::rnd.NextUInt64(), same.NextUInt64());
}

TEST(IListExtensions, ShortListsStayAndDrawNothing) {
    GameConstant::rnd.Seed(3);
    eng::Rng untouched(3);
    std::vector<int> none;
    std::vector<int> one{9};
    IListExtensions::Shuffle(none);
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(GameConstant::rnd.NextUInt64(), untouched.NextUInt64());
}

TEST(IListExtensions, SumAddsTheList) {
    EXPECT_EQ(IListExtensions::Sum({}), 0);
    EXPECT_EQ(IListExtensions::Sum({50, 25, 100}), 175);
    EXPECT_EQ(IListExtensions::Sum({-5, 5, 3}), 3);
}

}  // namespace
