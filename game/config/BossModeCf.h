#pragma once
// The boss-mode entries.
#include "game/config/BossModeCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class BossModeCf : public TKDataTable<BossModeCfR> {
public:
    BossModeCf() : TKDataTable("BossModeCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<BossModeCfR> DefineConfigCompare() const override { return ConfigCompare<BossModeCfR>({"id"}); }
};

}  // namespace orbitwing
