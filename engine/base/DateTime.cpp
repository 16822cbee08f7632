/*
 * Converts between calendar dates, ISO 8601 text and a moment stored as Unix seconds with a UTC
 * offset. FromLocal is the checked way in, and ParseIso8601 ends in it after splitting the text.
 * The getters go the other way: local seconds are split into a day number and a second of the day,
 * and the day number is turned back into a date. Division rounds down throughout, so moments
 * before 1970 follow the same path.
 */
#include "engine/base/DateTime.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// C++ division rounds towards zero, so one is taken off when the signs differ and a remainder is
// left: -1 / 86400 gives 0, but the floor is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as part of the previous year. The leap day then ends the year and
    // shifts no later month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;                                   // [0, 399]
    // Months count from March = 0, and (153 * month + 2) / 5 gives the days before each: 0 for
    // March, 31 for April, 306 for January.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    // For 1970-01-01 the year is 1969, so era = 4, yoe = 369, doy = 306 and doe = 135080; 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month, day;
};

// The inverse of DaysFromCivil.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                  // [0, 146096]
    // Leap days are taken out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                // [0, 11]
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the shift to a March start: January and February belong to the next calendar year.
    return {yoe + era * 400 + (month <= 2), month, day};
}

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; FromLocal checks that first.
int DaysInMonth(int64_t y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` ASCII digits at text[pos]; advances pos.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    // On failure pos stays where it was, here and in the loop below.
    if (pos + count > text.size()) return std::nullopt;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    pos += count;
    return v;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::FromLocal(int year, int month, int day, int hour, int minute,
                                                      int second, int utcOffsetSeconds) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    // Offsets of a full day or more are refused, in either direction.
    if (std::abs(utcOffsetSeconds) >= kSecondsPerDay) return std::nullopt;
    int64_t local = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    // 01:00 on 1970-01-01 at +02:00 is 3600 local seconds, minus 7200 gives -3600, an hour before
    // the epoch.
    return LocalDateTime{local - utcOffsetSeconds, utcOffsetSeconds};
}

std::string LocalDateTime::ToIso8601() const {
    const Civil c = CivilFromDays(LocalDayNumber());
    const int sod = SecondOfDay();
    // The sign is printed separately, so the parts must be positive: -19800 seconds is 330 minutes
    // and prints as -05:30.
    const int offsetMinutes = std::abs(utcOffsetSeconds) / 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", static_cast<long long>(c.year),
                  c.month, c.day, sod / 3600, sod / 60 % 60, sod % 60, utcOffsetSeconds < 0 ? '-' : '+',
                  offsetMinutes / 60, offsetMinutes % 60);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, 'T')) return std::nullopt;
    auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    auto second = Digits(text, pos, 2);
    if (!second) return std::nullopt;
    // A fraction of a second needs at least one digit after its mark; its value is dropped, not
    // rounded.
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        size_t start = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        if (pos == start) return std::nullopt;
    }
    // A time without Z or an offset is refused, since it would not name a definite moment.
    if (pos >= text.size()) return std::nullopt;
    int offset = 0;
    if (text[pos] == 'Z') {
        ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
        const int sign = text[pos++] == '-' ? -1 : 1;
        auto oh = Digits(text, pos, 2);
        if (!oh) return std::nullopt;
        Expect(text, pos, ':');  // both ±hh:mm and ±hhmm
        auto om = Digits(text, pos, 2);
        if (!om || *oh > 23 || *om > 59) return std::nullopt;
        offset = sign * (*oh * 3600 + *om * 60);
    } else {
        return std::nullopt;
    }
    // Anything left after the offset makes the whole text invalid.
    if (pos != text.size()) return std::nullopt;
    // Digits checks only the characters, so a month of 13 or February 30 is caught here.
    return FromLocal(*year, *month, *day, *hour, *minute, *second, offset);
}

int LocalDateTime::Year() const { return static_cast<int>(CivilFromDays(LocalDayNumber()).year); }
int LocalDateTime::Month() const { return CivilFromDays(LocalDayNumber()).month; }
int LocalDateTime::Day() const { return CivilFromDays(LocalDayNumber()).day; }
int LocalDateTime::Hour() const { return SecondOfDay() / 3600; }
int LocalDateTime::Minute() const { return SecondOfDay() / 60 % 60; }
int LocalDateTime::Second() const { return SecondOfDay() % 60; }

int LocalDateTime::DayOfWeek() const {
    const int64_t daysSinceASunday = LocalDayNumber() + 4;  // 1970-01-01 was a Thursday
    // Sunday is 0 and Saturday 6. The floor keeps early dates in range: day -5 gives -1, and -1 +
    // 7 = 6, a Saturday.
    return static_cast<int>(daysSinceASunday - FloorDiv(daysSinceASunday, 7) * 7);
}

int64_t LocalDateTime::LocalDayNumber() const { return FloorDiv(LocalSeconds(), kSecondsPerDay); }

int LocalDateTime::SecondOfDay() const {
    // Lies between 0 and 86399 because the day number is rounded down: local second -1 is day -1,
    // second 86399.
    return static_cast<int>(LocalSeconds() - LocalDayNumber() * kSecondsPerDay);
}

LocalDateTime LocalDateTime::LocalMidnight() const {
    return {unixSeconds - SecondOfDay(), utcOffsetSeconds};
}

LocalDateTime LocalDateTime::AddDays(int n) const {
    // Each day counts as 86400 seconds and the offset is kept, so the local time of day stays the
    // same.
    return {unixSeconds + static_cast<int64_t>(n) * kSecondsPerDay, utcOffsetSeconds};
}

bool LocalDateTime::SameLocalDate(const LocalDateTime& a, const LocalDateTime& b) {
    // Each side uses its own offset, so one moment seen at two offsets can fall on different
    // dates.
    return a.LocalDayNumber() == b.LocalDayNumber();
}

}  // namespace eng
