#pragma once
// The SDL event pump. It runs once at the start of every frame, turns window and application events into
// the engine's quit, pause and focus events, and hands pointer, key and gamepad events on to the input source's queue.
#include <memory>
#include <vector>

#include "engine/app/IAppEvents.h"

namespace eng {

class SdlContext;
class SdlInputQueue;

class SdlAppEvents final : public IAppEvents {
public:
    // input: the queue the input source reads pointer events from later in the frame.
    SdlAppEvents(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> input);
    // Drains SDL's queue. Pause and Resume come only as changes: minimising a window that the system
    // already sent to the background gives one Pause, not two.
    void Poll(std::vector<AppEventKind>& out) override;

private:
    void SetPaused(bool paused, std::vector<AppEventKind>& out);  // emits Pause or Resume on a change only

    std::shared_ptr<SdlContext> context_;
    std::shared_ptr<SdlInputQueue> input_;
    bool paused_ = false;
};

}  // namespace eng
