#pragma once
// Every text the screens show, found by key.
#include "game/config/LanguageCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class LanguageCf : public TKDataTable<LanguageCfR> {
public:
    LanguageCf() : TKDataTable("LanguageCf") {}

protected:
    // Key: key (ordinal text).
    ConfigCompare<LanguageCfR> DefineConfigCompare() const override { return ConfigCompare<LanguageCfR>({"key"}); }
};

}  // namespace orbitwing
