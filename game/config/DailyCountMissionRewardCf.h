/*
 * Ties the milestone row type to the shared table base, supplying the table's name and the column
 * its rows are keyed by.
 */
#pragma once
// The daily milestones.
#include "game/config/DailyCountMissionRewardCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class DailyCountMissionRewardCf : public TKDataTable<DailyCountMissionRewardCfR> {
public:
    DailyCountMissionRewardCf() : TKDataTable("DailyCountMissionRewardCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<DailyCountMissionRewardCfR> DefineConfigCompare() const override { return ConfigCompare<DailyCountMissionRewardCfR>({"id"}); }
};

}  // namespace orbitwing
