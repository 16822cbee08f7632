#pragma once
// Calendar time for game logic (spin cool-downs, the login day). The only way game code reads "now":
// the desktop build asks the system, headless runs and tests use a clock they set.
#include <cstdint>

#include "engine/base/DateTime.h"

namespace eng {

class WallClock {
public:
    static int64_t UnixNow();        // seconds since 1970-01-01T00:00:00Z
    static LocalDateTime Now();      // now, with the local UTC offset in effect
    static LocalDateTime Today();    // local midnight of today, same offset
};

}  // namespace eng
