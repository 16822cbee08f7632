#pragma once
// The real calendar clock of the machine. The only place the engine reads the system time;
// headless runs use a settable clock instead, so nothing here may be used by game logic directly.
#include "engine/app/IWallClock.h"

namespace eng {

class SystemWallClock final : public IWallClock {
public:
    int64_t UnixNow() override;                       // time() of the system
    int UtcOffsetSeconds(int64_t unixTime) override;  // local zone's offset at that moment, daylight saving included
};

}  // namespace eng
