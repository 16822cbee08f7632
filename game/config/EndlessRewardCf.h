#pragma once
// Endless-mode rewards in wave order.
#include "game/config/EndlessRewardCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class EndlessRewardCf : public TKDataTable<EndlessRewardCfR> {
public:
    EndlessRewardCf() : TKDataTable("EndlessRewardCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<EndlessRewardCfR> DefineConfigCompare() const override { return ConfigCompare<EndlessRewardCfR>({"id"}); }
};

}  // namespace orbitwing
