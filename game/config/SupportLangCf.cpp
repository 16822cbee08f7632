/*
 * Scans linearly by row id, because the table is sorted by codeId.
 */
#include "game/config/SupportLangCf.h"

namespace orbitwing {

const SupportLangCfR* SupportLangCf::GetById(int id) const {
    for (const SupportLangCfR& record : records)
        if (record.Id() == id) return &record;
    return nullptr;
}

}  // namespace orbitwing
