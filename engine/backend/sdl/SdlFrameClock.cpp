/*
 * Measures the time from one frame start to the next and sleeps off what is left of a frame.
 * WaitForNextFrame counts from the start that NextFrameSeconds stored, so the latter must have run
 * first.
 */
#include "engine/backend/sdl/SdlFrameClock.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "engine/backend/sdl/SdlContext.h"

namespace eng {

SdlFrameClock::SdlFrameClock(std::shared_ptr<SdlContext> context)
    : context_(std::move(context)), frequency_(SDL_GetPerformanceFrequency()) {}

double SdlFrameClock::NextFrameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = frameStart_ == 0 ? 1.0 / 60.0 : static_cast<double>(now - frameStart_) / static_cast<double>(frequency_);
    frameStart_ = now;
    return seconds;
}

void SdlFrameClock::WaitForNextFrame(int targetFrameRate) {
    if (targetFrameRate <= 0 || frameStart_ == 0 || context_->VsyncHolds(targetFrameRate)) return;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / static_cast<double>(frequency_);
    double remaining = 1.0 / targetFrameRate - elapsed;
    // Rounded, so that over many frames the millisecond steps of SDL_Delay average out to the target.
    long ms = std::lround(remaining * 1000.0);
    // At 60 fps with 5 ms used, 11.67 ms remain and the wait is 12 ms; a late frame gives zero or
    // less and does not wait.
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace eng
