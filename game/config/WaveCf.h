#pragma once
// Every wave; endless mode draws from all of them.
#include "game/config/WaveCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class WaveCf : public TKDataTable<WaveCfR> {
public:
    WaveCf() : TKDataTable("WaveCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<WaveCfR> DefineConfigCompare() const override { return ConfigCompare<WaveCfR>({"id"}); }
};

}  // namespace orbitwing
