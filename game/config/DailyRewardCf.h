#pragma once
// The login calendar; the row count is its length.
#include "game/config/DailyRewardCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class DailyRewardCf : public TKDataTable<DailyRewardCfR> {
public:
    DailyRewardCf() : TKDataTable("DailyRewardCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<DailyRewardCfR> DefineConfigCompare() const override { return ConfigCompare<DailyRewardCfR>({"id"}); }
};

}  // namespace orbitwing
