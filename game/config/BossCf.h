#pragma once
// The bosses.
#include "game/config/BossCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class BossCf : public TKDataTable<BossCfR> {
public:
    BossCf() : TKDataTable("BossCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<BossCfR> DefineConfigCompare() const override { return ConfigCompare<BossCfR>({"id"}); }
};

}  // namespace orbitwing
