/*
 * Binds the achievement record to the shared table base under its table name, keyed by id, which
 * must match a field name the record reflects.
 */
#pragma once
// The achievements.
#include "game/config/AllMissionCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class AllMissionCf : public TKDataTable<AllMissionCfR> {
public:
    AllMissionCf() : TKDataTable("AllMissionCf") {}

protected:
    // Key: id (integer).
    ConfigCompare<AllMissionCfR> DefineConfigCompare() const override { return ConfigCompare<AllMissionCfR>({"id"}); }
};

}  // namespace orbitwing
