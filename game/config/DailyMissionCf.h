#pragma once
// The daily missions eight are drawn from each day.
#include "game/config/DailyMissionCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class DailyMissionCf : public TKDataTable<DailyMissionCfR> {
public:
    DailyMissionCf() : TKDataTable("DailyMissionCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<DailyMissionCfR> DefineConfigCompare() const override { return ConfigCompare<DailyMissionCfR>({"id"}); }
};

}  // namespace orbitwing
