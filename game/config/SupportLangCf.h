#pragma once
// The offered languages, found by language code.
#include "game/config/SupportLangCfR.h"
#include "game/config/TKDataTable.h"

namespace orbitwing {

class SupportLangCf : public TKDataTable<SupportLangCfR> {
public:
    SupportLangCf() : TKDataTable("SupportLangCf") {}
    const SupportLangCfR* GetById(int id) const;  // the first language with that row id, or nullptr

protected:
    // Key: codeId (integer).
    ConfigCompare<SupportLangCfR> DefineConfigCompare() const override { return ConfigCompare<SupportLangCfR>({"codeId"}); }
};

}  // namespace orbitwing
