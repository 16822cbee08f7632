#pragma once
// List helpers drawing from the gameplay stream, so a seeded battle shuffles the same way every run.
#include <utility>
#include <vector>

#include "game/core/GameConstant.h"

namespace orbitwing {

struct IListExtensions {
    // For i from 0 to count - 2: j uniform in i..count - 1, swap items i and j. Lists of 0 or 1 items
    // stay as they are and draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int count = static_cast<int>(ts.size());
        for (int i = 0; i + 1 < count; ++i) {
            int j = GameConstant::rnd.RangeInclusive(i, count - 1);
            using std::swap;
            swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
        }
    }
    // The sum of the numbers.
    static int Sum(const std::vector<int>& numbers) {
        int total = 0;
        for (int n : numbers) total += n;
        return total;
    }
};

}  // namespace orbitwing
