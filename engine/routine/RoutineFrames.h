#pragma once
// Where routine frames live: freed frames are kept by size (in steps of 64 bytes, up to 4 KiB) and
// handed to the next routine of that size, so a battle that starts the same attacks again and again
// stops asking the heap for memory once each size has been seen. Larger frames come from the heap.
// The kept blocks are given back when the thread ends. Sanitizer builds use the heap for every frame,
// so a frame used after its routine ended is still caught.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ENG_ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif

namespace eng {

class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;

#ifdef ENG_ROUTINE_FRAMES_FROM_HEAP
    static constexpr bool kKeeps = false;  // the scheduler keeps no ended routine's record either
#else
    static constexpr bool kKeeps = true;
#endif
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kLargest = 4096;
};

}  // namespace eng
