#pragma once
// Pointer events handed from the event pump (which sees every SDL event first) to the input source,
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
    // Every queued event in arrival order; the queue is empty afterwards.
    std::vector<SDL_Event> TakeAll() {
        std::vector<SDL_Event> taken;
        taken.swap(events_);
        return taken;
    }

private:
    static constexpr size_t kMaxEvents = 4096;
    std::vector<SDL_Event> events_;
};

}  // namespace eng
