#pragma once
// Counts heap allocations between Start and Stop, so a benchmark can show its loop allocates nothing.
namespace bench {

struct AllocationCounter {
    static void Start();  // resets the count and begins counting
    static long Stop();   // stops counting; returns the allocations made since Start
};

}  // namespace bench
