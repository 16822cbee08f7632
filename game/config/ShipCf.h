#pragma once
// The ships, one row per ship id.
#include "game/config/ShipCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class ShipCf : public TKDataTable<ShipCfR> {
public:
    ShipCf() : TKDataTable("ShipCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<ShipCfR> DefineConfigCompare() const override { return ConfigCompare<ShipCfR>({"id"}); }
};

}  // namespace orbitwing
