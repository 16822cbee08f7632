// The global allocation functions are replaced in their own file: inlined into a caller, g++ takes the
// malloc/free pair for a mismatch with new/delete.
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

void AllocationCounter::Start() {
    gAllocations = 0;
    gCounting = true;
}

long AllocationCounter::Stop() {
    gCounting = false;
    return gAllocations;
}

}  // namespace bench
