#pragma once
// Where a frame's real duration comes from: the monotonic clock on desktop, a fixed step headless.

namespace eng {

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Real seconds since the previous call (the first call returns the frame time the clock expects).
    virtual double NextFrameSeconds() = 0;
    // Desktop clocks sleep here to hold the target frame rate; fixed clocks return at once.
    virtual void WaitForNextFrame(int /*targetFrameRate*/) {}
};

}  // namespace eng
