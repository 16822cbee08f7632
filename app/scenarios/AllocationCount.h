#pragma once
// Counts heap allocations while a scenario asks, so a run can show that its battle allocates nothing
// after warming up. The counting allocator is linked into orbitwing-headless only (app/CountingNew.cpp);
// elsewhere Installed() is false and nothing is counted.
namespace orbitwing {

struct AllocationCount {
    static void Start();      // resets the count and begins counting
    static long Stop();       // stops counting; returns the allocations since Start
    static bool Installed();  // the counting allocator is in this program
    // Called by the counting allocator for every allocation.
    static void Note();
    // Called once by the counting allocator's program.
    static void Install();
};

}  // namespace orbitwing
