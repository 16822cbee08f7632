#pragma once
// The picture of a balance run a designer reads at a glance: one bar per level for its clear time,
// green when won, red when lost, amber when it ran out of time, a grey stub when skipped; a red dot
// above the bar per life lost (of its last try); at the foot of the bar of a level flown more than once,
// the number of battles it took; the gold each battle paid as a line on its own axis at the right; level
// numbers under the bars and both axes labelled.
#include <string>
#include <vector>

#include "app/scenarios/BalanceRow.h"
#include "engine/gfx/Image.h"

namespace orbitwing {

class BalanceChart {
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 640;

    // The chart of the rows, titled.
    static eng::Image Draw(const std::vector<BalanceRow>& rows, const std::string& title);
    // A round step for an axis running to `top` with about `ticks` marks (1, 2 or 5 times a power of ten).
    static double NiceStep(double top, int ticks);
};

}  // namespace orbitwing
