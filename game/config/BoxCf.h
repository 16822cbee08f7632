#pragma once
// The reward boxes.
#include "game/config/BoxCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class BoxCf : public TKDataTable<BoxCfR> {
public:
    BoxCf() : TKDataTable("BoxCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<BoxCfR> DefineConfigCompare() const override { return ConfigCompare<BoxCfR>({"id"}); }
};

}  // namespace orbitwing
