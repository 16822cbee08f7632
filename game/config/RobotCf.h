#pragma once
// The support robots, one row per ship id.
#include "game/config/RobotCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class RobotCf : public TKDataTable<RobotCfR> {
public:
    RobotCf() : TKDataTable("RobotCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<RobotCfR> DefineConfigCompare() const override { return ConfigCompare<RobotCfR>({"id"}); }
};

}  // namespace orbitwing
