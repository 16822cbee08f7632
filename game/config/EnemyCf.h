#pragma once
// The enemy kinds.
#include "game/config/EnemyCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class EnemyCf : public TKDataTable<EnemyCfR> {
public:
    EnemyCf() : TKDataTable("EnemyCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<EnemyCfR> DefineConfigCompare() const override { return ConfigCompare<EnemyCfR>({"id"}); }
};

}  // namespace orbitwing
