#pragma once
// Turns the frame's SDL pointer events into the engine's raw input: fingers and the mouse in screen
// pixels, origin bottom-left, y up. Mouse events SDL makes up from touches are dropped, so a touch
// screen reports each finger once and the primary pointer is derived the same way on every device.
// Keys are read by their place on the keyboard (W A S D sit where they do on a QWERTY board whatever
// the layout); a phone's back key is Escape. Gamepads are opened as they are plugged in: the first
// one's left stick is the stick (y up), its d-pad the arrows and its start button Escape.
#include <memory>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/PointerTracker.h"

union SDL_Event;
struct _SDL_GameController;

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
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(int32_t instanceId);

    PointerTracker pointers_;
    KeyTracker keys_;
    bool gamepads_ = false;                          // the gamepad subsystem started
    std::vector<_SDL_GameController*> controllers_;  // open gamepads, the stick's first
    Vec2 stick_;                                     // the first gamepad's left stick, y up
};

}  // namespace eng
