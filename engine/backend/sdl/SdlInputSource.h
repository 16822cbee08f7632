#pragma once
// Turns the frame's SDL pointer events into the engine's raw input: fingers and the mouse in screen
// pixels, origin bottom-left, y up. Mouse events SDL makes up from touches are dropped, so a touch
// screen reports each finger once and the primary pointer is derived the same way on every device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/IInputSource.h"

union SDL_Event;

namespace eng {

class SdlContext;
class SdlInputQueue;

class SdlInputSource final : public IInputSource {
public:
    // queue: filled by the event pump at the start of the frame.
    SdlInputSource(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> queue);
    // A finger that touches and lifts within one frame is reported down in that frame and lifted in the
    // next, so a quick tap is never lost.
    void Poll(RawInputFrame& out) override;

private:
    struct Finger {
        int64_t id;
        Vec2 position;
        bool liftNow = false;    // lifted during this frame
        bool liftLater = false;  // lifted in the frame it touched: reported lifted next frame
        bool newThisFrame = false;  // touched during this frame
    };
    // The sizes that map SDL coordinates to screen pixels.
    struct Metrics {
        Vec2 window{1, 1};  // window size in points (mouse coordinates)
        Vec2 output{1, 1};  // renderer output in pixels
    };
    Metrics CurrentMetrics() const;
    Finger& FingerById(int64_t id, Vec2 position);  // the finger still down, or a new one at position
    void Apply(const SDL_Event& event, const Metrics& metrics);  // one event into the state above

    std::shared_ptr<SdlContext> context_;
    std::shared_ptr<SdlInputQueue> queue_;
    std::vector<Finger> fingers_;  // in the order they touched
    bool mouseKnown_ = false;
    Vec2 mousePosition_;
    bool mouseButton_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
};

}  // namespace eng
