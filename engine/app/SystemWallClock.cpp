#include "engine/app/SystemWallClock.h"

#include <ctime>

namespace eng {

int64_t SystemWallClock::UnixNow() { return static_cast<int64_t>(std::time(nullptr)); }

int SystemWallClock::UtcOffsetSeconds(int64_t unixTime) {
    // localtime_r need not look at TZ again; tzset makes a zone change while running take effect.
    tzset();
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace eng
