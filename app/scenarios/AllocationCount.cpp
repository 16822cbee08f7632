/*
 * Keeps one program-wide tally that Note raises by one only between Start and Stop; a separate
 * flag, set by Install, tells whether a counter is present.
 */
#include "app/scenarios/AllocationCount.h"

namespace orbitwing {

namespace {
bool gInstalled = false;
bool gCounting = false;
long gAllocations = 0;
}  // namespace

void AllocationCount::Start() {
    gAllocations = 0;
    gCounting = true;
}

long AllocationCount::Stop() {
    gCounting = false;
    return gAllocations;
}

bool AllocationCount::Installed() { return gInstalled; }

void AllocationCount::Note() {
    if (gCounting) ++gAllocations;
}

void AllocationCount::Install() { gInstalled = true; }

}  // namespace orbitwing
