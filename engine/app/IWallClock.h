#pragma once
// Calendar time. Game logic reads "now" only through this interface (via eng::WallClock).
#include <cstdint>

namespace eng {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual int64_t UnixNow() = 0;                       // seconds since 1970-01-01T00:00:00Z
    virtual int UtcOffsetSeconds(int64_t unixTime) = 0;  // local offset in effect at that moment
};

}  // namespace eng
