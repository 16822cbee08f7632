#pragma once
// A moment on the wall clock as the player's device sees it: Unix seconds plus the local UTC offset then in
// effect. Daily rewards, login streaks and the stored document's dates are reckoned in local calendar days.
// All calendar arithmetic is our own (proleptic Gregorian, days from civil), never timegm or localtime, so
// results do not depend on the machine's time zone database.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct LocalDateTime {
    int64_t unixSeconds = 0;   // seconds since 1970-01-01T00:00:00Z
    int utcOffsetSeconds = 0;  // local time minus UTC (+07:00 is 25200)

    // The moment whose local calendar reading is the given one; none when a field is out of range
    // (month 1..12, day within the month, hour 0..23, minute and second 0..59, |offset| under 24 h).
    static std::optional<LocalDateTime> FromLocal(int year, int month, int day, int hour, int minute, int second,
                                                  int utcOffsetSeconds);

    // "2026-12-17T00:00:00+07:00": local time, whole seconds, offset as ±hh:mm ("+00:00" for UTC, never "Z").
    // Offsets are written to the minute.
    std::string ToIso8601() const;
    // Reads "YYYY-MM-DDTHH:MM:SS[.fraction](Z|±hh:mm|±hhmm)". The fraction is dropped; a missing offset,
    // a field out of range or any other text gives none.
    static std::optional<LocalDateTime> ParseIso8601(std::string_view text);

    int Year() const;       // local calendar year
    int Month() const;      // 1..12
    int Day() const;        // 1..31
    int Hour() const;       // 0..23
    int Minute() const;     // 0..59
    int Second() const;     // 0..59
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    // Whole local days since 1970-01-01 (negative before); two moments share a local date when equal.
    int64_t LocalDayNumber() const;

    // 00:00:00 of the same local date, with the same offset.
    LocalDateTime LocalMidnight() const;
    // The same local time n days later (earlier when negative), with the same offset.
    LocalDateTime AddDays(int n) const;
    // Whether a and b fall on the same local calendar date, each read in its own offset.
    static bool SameLocalDate(const LocalDateTime& a, const LocalDateTime& b);

    bool operator==(const LocalDateTime& o) const {
        return unixSeconds == o.unixSeconds && utcOffsetSeconds == o.utcOffsetSeconds;
    }
    bool operator!=(const LocalDateTime& o) const { return !(*this == o); }

private:
    int64_t LocalSeconds() const { return unixSeconds + utcOffsetSeconds; }
    int SecondOfDay() const;
};

}  // namespace eng
