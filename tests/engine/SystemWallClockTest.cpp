#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/app/SystemWallClock.h"

namespace {

// Sets TZ for one test and puts the previous value back.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneOverride() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(SystemWallClock, NowIsRecentAndOffsetIsAPlausibleZone) {
    eng::SystemWallClock clock;
    int64_t now = clock.UnixNow();
    EXPECT_GT(now, 1700000000);  // after November 2023
    int offset = clock.UtcOffsetSeconds(now);
    EXPECT_GE(offset, -12 * 3600);
    EXPECT_LE(offset, 14 * 3600);
    EXPECT_EQ(offset % (15 * 60), 0);  // every zone in use today is on a quarter hour
}

TEST(SystemWallClock, OffsetFollowsTheZoneAndItsDaylightSaving) {
    eng::SystemWallClock clock;
    const int64_t january = 1736942400;  // 2025-01-15T12:00:00Z
    const int64_t july = 1752580800;     // 2025-07-15T12:00:00Z
    {
        ZoneOverride zone("UTC0");
        EXPECT_EQ(clock.UtcOffsetSeconds(january), 0);
    }
    {
        ZoneOverride zone("ICT-7");  // POSIX form: seven hours east of Greenwich
        EXPECT_EQ(clock.UtcOffsetSeconds(january), 7 * 3600);
        EXPECT_EQ(clock.UtcOffsetSeconds(july), 7 * 3600);
    }
    {
        ZoneOverride zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.UtcOffsetSeconds(january), -5 * 3600);
        EXPECT_EQ(clock.UtcOffsetSeconds(july), -4 * 3600);
    }
}

}  // namespace
