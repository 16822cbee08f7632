#pragma once
// The player's progress with one ship: power and limit levels, ownership, adverts watched toward the next step.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct ShipData {
    int32_t id = 0;          // ShipCf id
    int32_t dmgLv = 1;       // power level
    int32_t upgradeLv = 1;   // limit level
    bool isUnlock = false;   // owned; ships 1, 2 and 3 are owned from the start
    int32_t adsDmg = 0;      // adverts watched toward the next power level
    int32_t adsUpgrade = 0;  // adverts watched toward the next limit level

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("dmgLv", dmgLv);
        r("upgradeLv", upgradeLv);
        r("isUnlock", isUnlock);
        r("adsDmg", adsDmg);
        r("adsUpgrade", adsUpgrade);
    }
    bool operator==(const ShipData&) const = default;  // same values
};

}  // namespace orbitwing
