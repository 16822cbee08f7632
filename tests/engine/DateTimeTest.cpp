/*
 * Checks LocalDateTime, a moment kept as Unix seconds together with an offset from UTC in seconds,
 * from which the calendar fields are worked out. A table of known moments ties fields, Unix
 * seconds and ISO text to fixed values, and a day-by-day walk then covers a full leap-year cycle
 * between its rows. The remaining tests take the parser's accepted and refused forms, the local
 * day that midnight and date comparison depend on, and arithmetic in whole days. FromLocal and
 * ParseIso8601 return an empty optional for bad input, so the tests check for a value before using
 * one that might be missing.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"

using eng::LocalDateTime;

namespace {
constexpr int kHour = 3600;

// A calendar reading and the moment it names, checked against an independent calendar library.
struct CalendarCase {
    // The fields are the local reading and the offset is positive east of UTC, so the Unix time is
    // the reading taken as UTC minus the offset.
    int year, month, day, hour, minute, second, offset;
    int64_t unix;
    // Counted from Sunday as 0, so 1970-01-01, a Thursday, is 4.
    int dayOfWeek;
    const char* iso;
};

// For example midnight of 2026-12-17 is 1797465600 in UTC; at +07:00 it comes 25200 seconds
// earlier, at 1797440400. The rows also cover offsets with odd minutes on both sides of UTC, the
// second before the epoch, and the first and last four-digit years from 1 to 9999.
const CalendarCase kCalendar[] = {
    {1970, 1, 1, 0, 0, 0, 0, 0, 4, "1970-01-01T00:00:00+00:00"},
    {1969, 12, 31, 23, 59, 59, 0, -1, 3, "1969-12-31T23:59:59+00:00"},
    {2000, 2, 29, 23, 59, 59, 0, 951868799, 2, "2000-02-29T23:59:59+00:00"},  // 400-year leap day
    {2024, 2, 29, 12, 0, 0, 7 * kHour, 1709182800, 4, "2024-02-29T12:00:00+07:00"},
    {2026, 12, 17, 0, 0, 0, 7 * kHour, 1797440400, 4, "2026-12-17T00:00:00+07:00"},
    {2026, 12, 16, 20, 0, 0, -5 * kHour, 1797469200, 3, "2026-12-16T20:00:00-05:00"},
    {2026, 3, 8, 19, 30, 0, -(9 * kHour + 30 * 60), 1773032400, 0, "2026-03-08T19:30:00-09:30"},
    {2026, 1, 1, 5, 45, 0, 5 * kHour + 45 * 60, 1767225600, 4, "2026-01-01T05:45:00+05:45"},
    {2100, 3, 1, 0, 0, 0, 0, 4107542400, 1, "2100-03-01T00:00:00+00:00"},  // 2100 is not a leap year
    {1900, 2, 28, 0, 0, 0, 0, -2203977600, 3, "1900-02-28T00:00:00+00:00"},
    {1600, 3, 1, 0, 0, 0, 0, -11670912000, 3, "1600-03-01T00:00:00+00:00"},
    {1, 1, 1, 0, 0, 0, 0, -62135596800, 1, "0001-01-01T00:00:00+00:00"},
    {9999, 12, 31, 23, 59, 59, 0, 253402300799, 5, "9999-12-31T23:59:59+00:00"},
};
}  // namespace

TEST(DateTime, CalendarFieldsMatchKnownMoments) {
    for (const auto& c : kCalendar) {
        SCOPED_TRACE(c.iso);
        auto t = LocalDateTime::FromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second, c.offset);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->unixSeconds, c.unix);
        EXPECT_EQ(t->ToIso8601(), c.iso);

        // Built from the table's numbers and not from t, so an error in FromLocal cannot hide a
        // matching error in the field getters.
        LocalDateTime fromUnix{c.unix, c.offset};
        EXPECT_EQ(fromUnix.Year(), c.year);
        EXPECT_EQ(fromUnix.Month(), c.month);
        EXPECT_EQ(fromUnix.Day(), c.day);
        EXPECT_EQ(fromUnix.Hour(), c.hour);
        EXPECT_EQ(fromUnix.Minute(), c.minute);
        EXPECT_EQ(fromUnix.Second(), c.second);
        EXPECT_EQ(fromUnix.DayOfWeek(), c.dayOfWeek);
        // An empty optional does not equal a value, so a refused text fails here without being
        // dereferenced.
        EXPECT_EQ(LocalDateTime::ParseIso8601(c.iso), fromUnix);
    }
}

// 146097 is the length of the cycle in days: 400 * 365 plus 97 leap days. ASSERT stops at the
// first wrong day instead of repeating the failure for the days after it.
TEST(DateTime, EveryDayOfAFourHundredYearCycleRoundTrips) {
    // Walks 1600-03-01 .. 2000-02-29 one day at a time: fields advance by one calendar day each step.
    LocalDateTime t{-11670912000, 0};
    int year = 1600, month = 3, day = 1;
    for (int i = 0; i < 146097; ++i, t = t.AddDays(1)) {
        ASSERT_EQ(t.Year(), year);
        ASSERT_EQ(t.Month(), month);
        ASSERT_EQ(t.Day(), day);
        // The optional can be followed directly because the date in the counters is either the
        // start date, one FromLocal has just accepted, or the first of a month.
        ASSERT_EQ(LocalDateTime::FromLocal(year, month, day, 0, 0, 0, 0)->unixSeconds, t.unixSeconds);
        ++day;
        // FromLocal itself decides where a month ends: it refuses 1601-02-29, so the counters go
        // on to 1601-03-01. No table of month lengths is needed, and the fixed date after the loop
        // shows that the cycle as a whole has the right length.
        if (!LocalDateTime::FromLocal(year, month, day, 0, 0, 0, 0)) {
            day = 1;
            if (++month == 13) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(t.ToIso8601(), "2000-03-01T00:00:00+00:00");
}

TEST(DateTime, ParseAcceptsZuluOffsetsAndFractions) {
    struct Case {
        const char* text;
        int64_t unix;
        int offset;
    };
    // The first six texts name one instant, 1797465600, in different spellings. The last has a
    // negative offset without a colon, whose sign applies to the minutes too: 1797465600 + 5400 =
    // 1797471000.
    const Case cases[] = {
        {"2026-12-17T00:00:00Z", 1797465600, 0},
        {"2026-12-17T00:00:00+00:00", 1797465600, 0},
        {"2026-12-17T07:00:00+07:00", 1797465600, 7 * kHour},
        {"2026-12-17T07:00:00+0700", 1797465600, 7 * kHour},
        {"2026-12-16T19:00:00-05:00", 1797465600, -5 * kHour},
        {"2026-12-17T00:00:00.999Z", 1797465600, 0},         // fraction dropped, not rounded
        {"2026-12-17T00:00:00,5+07:00", 1797440400, 7 * kHour},
        {"2026-12-17T00:00:00.1234567-0130", 1797471000, -(kHour + 30 * 60)},
    };
    for (const auto& c : cases) {
        auto t = LocalDateTime::ParseIso8601(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->unixSeconds, c.unix) << c.text;
        EXPECT_EQ(t->utcOffsetSeconds, c.offset) << c.text;
    }
}

TEST(DateTime, ParseRejectsGarbageAndOutOfRangeFields) {
    // The text must match as a whole, so a leading space and trailing characters are refused, as
    // is a lower-case z. The calendar rows ask for days their month does not have, which must be
    // refused and not rolled over into the next month.
    const char* bad[] = {
        "",
        "2026-12-17",                  // no time
        "2026-12-17T00:00:00",         // no offset: the moment would be ambiguous
        "2026-12-17 00:00:00Z",        // separator
        "2026-12-17T00:00Z",           // no seconds
        "26-12-17T00:00:00Z",
        "2026-13-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2026-02-29T00:00:00Z",        // not a leap year
        "2100-02-29T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-12-00T00:00:00Z",
        "2026-12-17T24:00:00Z",
        "2026-12-17T23:60:00Z",
        "2026-12-17T23:59:60Z",        // leap seconds are not represented
        "2026-12-17T00:00:00+24:00",
        "2026-12-17T00:00:00+07:60",
        "2026-12-17T00:00:00+7:00",
        "2026-12-17T00:00:00+07",
        "2026-12-17T00:00:00+07:00:00",
        "2026-12-17T00:00:00.Z",
        "2026-12-17T00:00:00Zjunk",
        " 2026-12-17T00:00:00Z",
        "2026-1a-17T00:00:00Z",
        "2026-12-17T00:00:00z",
    };
    for (const char* b : bad) EXPECT_EQ(LocalDateTime::ParseIso8601(b), std::nullopt) << '"' << b << '"';
}

TEST(DateTime, MidnightAndSameDateFollowTheLocalDayNotUtc) {
    // 2026-12-16T18:30:00Z is 01:30 on the 17th at +07:00 but still the 16th in UTC and at -05:00.
    const int64_t moment = 1797465600 - 5 * kHour - 30 * 60;
    LocalDateTime hanoi{moment, 7 * kHour}, utc{moment, 0}, newYork{moment, -5 * kHour};
    EXPECT_EQ(hanoi.ToIso8601(), "2026-12-17T01:30:00+07:00");
    // Midnight keeps the offset of the reading, so the same instant yields three different
    // midnights below.
    EXPECT_EQ(hanoi.LocalMidnight().ToIso8601(), "2026-12-17T00:00:00+07:00");
    EXPECT_EQ(utc.LocalMidnight().ToIso8601(), "2026-12-16T00:00:00+00:00");
    EXPECT_EQ(newYork.LocalMidnight().ToIso8601(), "2026-12-16T00:00:00-05:00");
    EXPECT_EQ(newYork.ToIso8601(), "2026-12-16T13:30:00-05:00");

    EXPECT_FALSE(LocalDateTime::SameLocalDate(hanoi, utc));  // the same instant, different local dates
    EXPECT_TRUE(LocalDateTime::SameLocalDate(utc, newYork));

    // Just 5401 seconds before 01:30, yet on the previous local date, so the day numbers differ by
    // a full 1: they count calendar days, not spans of 24 hours.
    LocalDateTime lastSecond{hanoi.LocalMidnight().unixSeconds - 1, 7 * kHour};
    EXPECT_EQ(lastSecond.ToIso8601(), "2026-12-16T23:59:59+07:00");
    EXPECT_FALSE(LocalDateTime::SameLocalDate(lastSecond, hanoi));
    EXPECT_TRUE(LocalDateTime::SameLocalDate(hanoi.LocalMidnight(), hanoi));
    EXPECT_EQ(hanoi.LocalDayNumber() - lastSecond.LocalDayNumber(), 1);
}

// The local seconds are -1 - 10800 = -10801. Floored by 86400 that is day -1 with 75599 seconds
// left, 20:59:59; truncation would give day 0 and put the reading on 1970-01-01.
TEST(DateTime, MidnightBeforeTheEpochWithNegativeOffset) {
    // Floor, not truncation, of negative local seconds.
    LocalDateTime t{-1, -3 * kHour};
    EXPECT_EQ(t.ToIso8601(), "1969-12-31T20:59:59-03:00");
    EXPECT_EQ(t.LocalMidnight().ToIso8601(), "1969-12-31T00:00:00-03:00");
    EXPECT_EQ(t.LocalDayNumber(), -1);
    EXPECT_EQ(t.DayOfWeek(), 3);
}

// Going back 59 days from 28 February, the 59th day of the year, crosses into the year before.
// Adding 366 returns to the same date because the span contains 29 February 2024.
TEST(DateTime, AddDaysKeepsTheLocalTimeAndOffset) {
    auto t = *LocalDateTime::ParseIso8601("2024-02-28T22:15:00+07:00");
    EXPECT_EQ(t.AddDays(1).ToIso8601(), "2024-02-29T22:15:00+07:00");
    EXPECT_EQ(t.AddDays(2).ToIso8601(), "2024-03-01T22:15:00+07:00");
    EXPECT_EQ(t.AddDays(-59).ToIso8601(), "2023-12-31T22:15:00+07:00");
    EXPECT_EQ(t.AddDays(366).ToIso8601(), "2025-02-28T22:15:00+07:00");
}

// The clock reading uses the full offset, -5415 seconds, giving 22:29:45, while the text has room
// only for -01:30. The written form therefore names a moment 15 seconds earlier than t, so such an
// offset does not survive a round trip through text.
TEST(DateTime, OffsetWithSecondsIsWrittenToTheMinute) {
    LocalDateTime t{0, -(kHour + 30 * 60 + 15)};
    EXPECT_EQ(t.ToIso8601(), "1969-12-31T22:29:45-01:30");
}
