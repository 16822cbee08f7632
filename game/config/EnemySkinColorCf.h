#pragma once
// Duck death colours, found by skin name.
#include "game/config/EnemySkinColorCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class EnemySkinColorCf : public TKDataTable<EnemySkinColorCfR> {
public:
    EnemySkinColorCf() : TKDataTable("EnemySkinColorCf") {}

protected:
    // Key: skin (ordinal text).
    ConfigCompare<EnemySkinColorCfR> DefineConfigCompare() const override { return ConfigCompare<EnemySkinColorCfR>({"skin"}); }
};

}  // namespace orbitwing
