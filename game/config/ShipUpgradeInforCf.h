#pragma once
// Per-weapon-level rate of fire and damage, one row per ship id.
#include "game/config/ShipUpgradeInforCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class ShipUpgradeInforCf : public TKDataTable<ShipUpgradeInforCfR> {
public:
    ShipUpgradeInforCf() : TKDataTable("ShipUpgradeInforCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<ShipUpgradeInforCfR> DefineConfigCompare() const override { return ConfigCompare<ShipUpgradeInforCfR>({"id"}); }
};

}  // namespace orbitwing
