#include "engine/routine/RoutineFrames.h"

#include <new>
#include <utility>

namespace eng {

#ifndef ENG_ROUTINE_FRAMES_FROM_HEAP
namespace {

// A kept frame holds the next kept frame of its size.
struct KeptFrame {
    KeptFrame* next;
};

// Set once the thread's kept frames are given back: routines ended later (by objects that outlive the
// thread's own storage) use the heap directly.
thread_local bool gKeptGone = false;

class Kept {
public:
    static constexpr std::size_t kSizes = RoutineFrames::kLargest / RoutineFrames::kStep;
    KeptFrame* heads[kSizes] = {};

    ~Kept() {
        for (KeptFrame*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
        gKeptGone = true;
    }
};

thread_local Kept gKept;

std::size_t SizeClass(std::size_t size) { return (size + RoutineFrames::kStep - 1) / RoutineFrames::kStep - 1; }

}  // namespace
#endif

void* RoutineFrames::Allocate(std::size_t size) {
#ifndef ENG_ROUTINE_FRAMES_FROM_HEAP
    if (size > 0 && size <= kLargest && !gKeptGone) {
        const std::size_t k = SizeClass(size);
        if (KeptFrame* frame = gKept.heads[k]) {
            gKept.heads[k] = frame->next;
            return frame;
        }
        return ::operator new((k + 1) * kStep);
    }
#endif
    return ::operator new(size);
}

void RoutineFrames::Free(void* frame, [[maybe_unused]] std::size_t size) noexcept {
#ifndef ENG_ROUTINE_FRAMES_FROM_HEAP
    if (frame && size > 0 && size <= kLargest && !gKeptGone) {
        const std::size_t k = SizeClass(size);
        gKept.heads[k] = new (frame) KeptFrame{gKept.heads[k]};
        return;
    }
#endif
    ::operator delete(frame);
}

}  // namespace eng
