#pragma once
// Real frame time on the desktop, from SDL's performance counter, and the wait that holds the frame rate
// when vsync does not already do it (software renderer, offscreen runs, displays at another rate).
#include <cstdint>
#include <memory>

#include "engine/app/IFrameClock.h"

namespace eng {

class SdlContext;

class SdlFrameClock final : public IFrameClock {
public:
    explicit SdlFrameClock(std::shared_ptr<SdlContext> context);  // context: tells whether vsync holds the rate
    double NextFrameSeconds() override;  // 1/60 s on the first call, then real seconds since the previous call
    void WaitForNextFrame(int targetFrameRate) override;

private:
    std::shared_ptr<SdlContext> context_;
    uint64_t frequency_;
    uint64_t frameStart_ = 0;  // counter at the last NextFrameSeconds; 0 before the first
};

}  // namespace eng
