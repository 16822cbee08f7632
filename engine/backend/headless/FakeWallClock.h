#pragma once
// The headless wall clock: stands still until a test or the runner moves it, so day changes, spin
// cool-downs and countdowns can be reached exactly (28799 s versus 28800 s) without waiting.
#include <cstdint>

#include "engine/app/IWallClock.h"
#include "engine/base/DateTime.h"

namespace eng {

class FakeWallClock final : public IWallClock {
public:
    // 1797465600 is 2026-12-17T00:00:00Z, which reads 07:00 local time at the default +07:00.
    static constexpr int64_t kDefaultUnix = 1797465600;
    static constexpr int kDefaultUtcOffsetSeconds = 7 * 3600;

    explicit FakeWallClock(int64_t unixTime = kDefaultUnix, int utcOffsetSeconds = kDefaultUtcOffsetSeconds)
        : unix_(unixTime), offset_(utcOffsetSeconds) {}

    int64_t UnixNow() override { return unix_; }
    // The one fixed offset, whatever the moment (no daylight-saving changes).
    int UtcOffsetSeconds(int64_t unixTime) override;

    void SetUnix(int64_t unixTime) { unix_ = unixTime; }         // jumps to a moment
    void SetUtcOffset(int seconds) { offset_ = seconds; }        // as if the device changed time zone
    void Set(const LocalDateTime& moment);                       // both at once, e.g. from "--now"
    void Advance(int64_t seconds) { unix_ += seconds; }          // moves forward (back when negative)
    LocalDateTime Now() const { return {unix_, offset_}; }       // the current moment in local time

private:
    int64_t unix_;
    int offset_;
};

}  // namespace eng
