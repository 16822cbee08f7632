#pragma once
// The spin wheel's sectors, all equally likely.
#include "game/config/SpinCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class SpinCf : public TKDataTable<SpinCfR> {
public:
    SpinCf() : TKDataTable("SpinCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<SpinCfR> DefineConfigCompare() const override { return ConfigCompare<SpinCfR>({"id"}); }
};

}  // namespace orbitwing
