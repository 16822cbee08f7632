#pragma once
// The shop's gold offers.
#include "game/config/GoldIAPCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class GoldIAPCf : public TKDataTable<GoldIAPCfR> {
public:
    GoldIAPCf() : TKDataTable("GoldIAPCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<GoldIAPCfR> DefineConfigCompare() const override { return ConfigCompare<GoldIAPCfR>({"id"}); }
};

}  // namespace orbitwing
