#pragma once
// The shop's packages.
#include "game/config/PackageIAPCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class PackageIAPCf : public TKDataTable<PackageIAPCfR> {
public:
    PackageIAPCf() : TKDataTable("PackageIAPCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<PackageIAPCfR> DefineConfigCompare() const override { return ConfigCompare<PackageIAPCfR>({"id"}); }
};

}  // namespace orbitwing
