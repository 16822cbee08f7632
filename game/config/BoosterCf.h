#pragma once
// The boosters.
#include <vector>

#include "game/config/BoosterCfR.h"
#include "game/config/TKDataTable.h"
#include "game/core/BoosterType.h"

namespace orbitwing {

class BoosterCf : public TKDataTable<BoosterCfR> {
public:
    BoosterCf() : TKDataTable("BoosterCf") {}
    std::vector<const BoosterCfR*> GetByBoosterType(orbitwing::BoosterType type) const;  // every booster of a kind, in table order
    const BoosterCfR* GetByIntParam(int param) const;  // the first booster whose intParam is param, or nullptr
    // The change-ship booster of a ship, or nullptr; other kinds are never taken for one.
    const BoosterCfR* GetChangeShipBooster(int shipId) const;

protected:
    // Key: id (integer).
    ConfigCompare<BoosterCfR> DefineConfigCompare() const override { return ConfigCompare<BoosterCfR>({"id"}); }
};

}  // namespace orbitwing
