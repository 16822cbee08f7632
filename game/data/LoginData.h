#pragma once
// The login calendar: the day of the last claim or calendar reset and the next calendar day to claim.
#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct LoginData {
    eng::LocalDateTime lastLoginDate;  // local midnight, with its UTC offset, of the last claim or reset
    int32_t currentReward = 0;         // index of the next calendar day to claim, 0-based
    bool isTodayRewarded = false;      // today's login reward was claimed

    // Stored members, in document order; the date as "2026-12-17T00:00:00+07:00".
    void Reflect(eng::Reflector& r) {
        r("lastLoginDate", lastLoginDate);
        r("currentReward", currentReward);
        r("isTodayRewarded", isTodayRewarded);
    }
    bool operator==(const LoginData&) const = default;  // same values
};

}  // namespace orbitwing
