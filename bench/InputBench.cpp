// The engine's input step with fingers on the glass: a headless frame while one finger is held still
// (argument 0) or drags (argument 1), with the allocations each frame makes. Nothing in the step should
// allocate once its lists have grown.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/testing/TestHost.h"

namespace {

void BM_FrameWithAHeldFinger(benchmark::State& state) {
    const bool dragging = state.range(0) != 0;
    eng::test::Host host;
    host.input().TouchBegin(0, {540, 400});
    host.Frame(3);  // the lists grow to their size here
    float x = 540;
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        if (dragging) {
            x = x >= 1000 ? 100 : x + 3;
            host.input().TouchMove(0, {x, 400});
        }
        host.Frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithAHeldFinger)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
