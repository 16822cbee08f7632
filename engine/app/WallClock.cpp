/*
 * Answers from the wall clock of the current engine's platform, so an engine must be running.
 */
#include "engine/app/WallClock.h"

#include "engine/app/Engine.h"

namespace eng {

int64_t WallClock::UnixNow() { return Engine::Current().platform().wallClock->UnixNow(); }

LocalDateTime WallClock::Now() {
    IWallClock& c = *Engine::Current().platform().wallClock;
    // One reading serves both fields, so the offset belongs to exactly that second.
    int64_t now = c.UnixNow();
    return LocalDateTime{now, c.UtcOffsetSeconds(now)};
}

LocalDateTime WallClock::Today() { return Now().LocalMidnight(); }

}  // namespace eng
