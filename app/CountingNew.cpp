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

// Every other form of the allocation functions goes through malloc and free as well, so no memory made
// by one family is ever handed back to the other (the sanitizers' runtime keeps its own forms otherwise).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    orbitwing::AllocationCount::Note();
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    orbitwing::AllocationCount::Note();
    return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {
// aligned_alloc wants a size that is a multiple of the alignment.
void* AlignedMalloc(std::size_t size, std::align_val_t alignment) noexcept {
    const std::size_t align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = ((size != 0 ? size : 1) + align - 1) / align * align;
    return std::aligned_alloc(align, rounded);
}
}  // namespace

void* operator new(std::size_t size, std::align_val_t alignment) {
    orbitwing::AllocationCount::Note();
    if (void* p = AlignedMalloc(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    orbitwing::AllocationCount::Note();
    if (void* p = AlignedMalloc(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    orbitwing::AllocationCount::Note();
    return AlignedMalloc(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    orbitwing::AllocationCount::Note();
    return AlignedMalloc(size, alignment);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
