#pragma once
// Turns the frame's SDL pointer events into the engine's raw input: fingers and the mouse in screen
// pixels, origin bottom-left, y up. Mouse events SDL makes up from touches are dropped, so a touch
// screen reports each finger once and the primary pointer is derived the same way on every device.
#include <memory>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/PointerTracker.h"

union SDL_Event;

namespace eng {

class SdlContext;
class SdlInputQueue;

class SdlInputSource final : public IInputSource {
public:
    // queue: filled by the event pump at the start of the frame.
    SdlInputSource(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> queue);
    ~SdlInputSource() override;  // where SDL_Event is complete
    // The frame's events through the shared finger and mouse rules (PointerTracker).
    void Poll(RawInputFrame& out) override;

private:
    // The sizes that map SDL coordinates to screen pixels.
    struct Metrics {
        Vec2 window{1, 1};  // window size in points (mouse coordinates)
        Vec2 output{1, 1};  // renderer output in pixels
    };
    Metrics CurrentMetrics() const;
    void Apply(const SDL_Event& event, const Metrics& metrics);  // one event into the pointer tracker

    std::shared_ptr<SdlContext> context_;
    std::shared_ptr<SdlInputQueue> queue_;
    std::vector<SDL_Event> events_;  // this frame's events, storage kept across frames
    PointerTracker pointers_;
};

}  // namespace eng
