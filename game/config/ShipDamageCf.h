#pragma once
// Power upgrades, one row per ship id.
#include "game/config/ShipDamageCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class ShipDamageCf : public TKDataTable<ShipDamageCfR> {
public:
    ShipDamageCf() : TKDataTable("ShipDamageCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<ShipDamageCfR> DefineConfigCompare() const override { return ConfigCompare<ShipDamageCfR>({"id"}); }
};

}  // namespace orbitwing
