#pragma once
// The shop's crystal offers.
#include "game/config/CrystalIAPCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class CrystalIAPCf : public TKDataTable<CrystalIAPCfR> {
public:
    CrystalIAPCf() : TKDataTable("CrystalIAPCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<CrystalIAPCfR> DefineConfigCompare() const override { return ConfigCompare<CrystalIAPCfR>({"id"}); }
};

}  // namespace orbitwing
