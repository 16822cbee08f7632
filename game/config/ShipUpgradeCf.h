#pragma once
// Limit upgrades, one row per ship id.
#include "game/config/ShipUpgradeCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class ShipUpgradeCf : public TKDataTable<ShipUpgradeCfR> {
public:
    ShipUpgradeCf() : TKDataTable("ShipUpgradeCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<ShipUpgradeCfR> DefineConfigCompare() const override { return ConfigCompare<ShipUpgradeCfR>({"id"}); }
};

}  // namespace orbitwing
