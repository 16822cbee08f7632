/*
 * Sets time and offset together, and reports that offset for whatever moment is asked about.
 */
#include "engine/backend/headless/FakeWallClock.h"

namespace eng {

int FakeWallClock::UtcOffsetSeconds(int64_t) { return offset_; }

void FakeWallClock::Set(const LocalDateTime& moment) {
    unix_ = moment.unixSeconds;
    offset_ = moment.utcOffsetSeconds;
}

}  // namespace eng
