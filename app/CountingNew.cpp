// The global allocation functions of orbitwing-headless, counting for AllocationCount. They sit in their
// own file: inlined into a caller, g++ takes the malloc/free pair for a mismatch with new/delete.
#include <cstdlib>
#include <new>

#include "app/scenarios/AllocationCount.h"

namespace {
[[maybe_unused]] const bool kInstalled = (orbitwing::AllocationCount::Install(), true);
}

void* operator new(std::size_t size) {
    orbitwing::AllocationCount::Note();
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    orbitwing::AllocationCount::Note();
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
