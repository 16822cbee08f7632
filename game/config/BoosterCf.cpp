/*
 * Finds boosters by fields other than the key, scanning the records in order. The returned
 * pointers refer to the table's own records, so callers must not free them.
 */
#include "game/config/BoosterCf.h"

namespace orbitwing {

std::vector<const BoosterCfR*> BoosterCf::GetByBoosterType(orbitwing::BoosterType type) const {
    std::vector<const BoosterCfR*> found;
    for (const BoosterCfR& record : records)
        if (record.BoosterType() == type) found.push_back(&record);
    return found;
}

// The kind is ignored here, so any booster with this param can match; GetChangeShipBooster checks
// both.
const BoosterCfR* BoosterCf::GetByIntParam(int param) const {
    for (const BoosterCfR& record : records)
        if (record.IntParam() == param) return &record;
    return nullptr;
}

const BoosterCfR* BoosterCf::GetChangeShipBooster(int shipId) const {
    for (const BoosterCfR& record : records)
        if (record.BoosterType() == orbitwing::BoosterType::CHANGE_SHIP && record.IntParam() == shipId) return &record;
    return nullptr;
}

}  // namespace orbitwing
