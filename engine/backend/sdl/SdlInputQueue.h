#pragma once
// Pointer, key and gamepad events handed from the event pump (which sees every SDL event first) to the input source,
// which turns them into the frame's input later in the same frame. Shared by both, so neither outlives it.
#include <SDL.h>

#include <vector>

namespace eng {

class SdlInputQueue {
public:
    // Keeps the event for the next input poll; a frame that never polls cannot grow it without bound.
    void Push(const SDL_Event& event) {
        if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
        events_.push_back(event);
    }
    // Every queued event in arrival order into `out` (emptied first); the queue is empty afterwards.
    // Both vectors keep their storage, so a frame of events allocates nothing once they have grown.
    void TakeAll(std::vector<SDL_Event>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    static constexpr size_t kMaxEvents = 4096;
    std::vector<SDL_Event> events_;
};

}  // namespace eng
