/*
 * Checks the hand-driven clock of the headless backend: its starting moment and offset, and that
 * time changes only through explicit calls.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/FakeWallClock.h"

TEST(FakeWallClock, StartsAtSevenInTheMorningOfTheSeventeenthAtPlusSeven) {
    eng::FakeWallClock clock;
    eng::IWallClock& wall = clock;
    EXPECT_EQ(wall.UnixNow(), 1797465600);
    EXPECT_EQ(wall.UtcOffsetSeconds(wall.UnixNow()), 7 * 3600);
    EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-17T07:00:00+07:00");
}

TEST(FakeWallClock, MovesOnlyWhenTold) {
    eng::FakeWallClock clock;
    EXPECT_EQ(clock.UnixNow(), clock.UnixNow());
    clock.Advance(28799);
    EXPECT_EQ(clock.UnixNow(), 1797465600 + 28799);
    // A negative step moves the clock back, so the two calls cancel out.
    clock.Advance(-28799);
    EXPECT_EQ(clock.UnixNow(), 1797465600);

    clock.Set(*eng::LocalDateTime::ParseIso8601("2027-01-01T23:59:59-05:00"));
    EXPECT_EQ(clock.Now().ToIso8601(), "2027-01-01T23:59:59-05:00");
    EXPECT_EQ(clock.UtcOffsetSeconds(0), -5 * 3600);  // one fixed offset for every moment
    // Changing the offset keeps the moment and alters only its local reading: 23:59:59 at -05:00
    // is 04:59:59 UTC on the next day.
    clock.SetUtcOffset(0);
    EXPECT_EQ(clock.Now().ToIso8601(), "2027-01-02T04:59:59+00:00");
    clock.SetUnix(0);
    EXPECT_EQ(clock.Now().ToIso8601(), "1970-01-01T00:00:00+00:00");
}
