#pragma once
// The campaign levels; the row count bounds the selectable level.
#include "game/config/LevelCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class LevelCf : public TKDataTable<LevelCfR> {
public:
    LevelCf() : TKDataTable("LevelCf") {}
    int LevelCount() const { return static_cast<int>(records.size()); }  // number of levels

protected:
    // Key: id (integer).
    ConfigCompare<LevelCfR> DefineConfigCompare() const override { return ConfigCompare<LevelCfR>({"id"}); }
};

}  // namespace orbitwing
