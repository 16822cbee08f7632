// Presentation under battle-like loads: a frame's tween step, the animation step of many skeletons and
// posing them for drawing. Each reports its heap allocations per frame, which should be none.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/object/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Times one frame's tween step, and one skeleton animation step with or without posing, each on
// its own test host. Building the scene happens before the timed loop; inside it the allocation
// counter brackets the work, and the sum over all iterations is divided by their number. Only the
// skeleton benchmark asks for these options, which point the host at the source tree's assets.
eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/assets";
    return o;
}

void BM_TweenStep(benchmark::State& state) {
    eng::test::Host host;
    for (int i = 0; i < 500; ++i) {
        auto& n = eng::Node::Create("arrow");
        // A single pass lasts 0.5 s, or 30 steps of 1/60 s; looping keeps the load from running
        // out after that.
        eng::Tweens::LocalMoveX(n.transform(), 0.5f, 0.5f).loops(-1, eng::LoopType::Yoyo);
    }
    auto& tweens = eng::TweenManager::Current();
    // One step outside the loop keeps first-step work out of the time and the count.
    tweens.Step(1 / 60.0, 1 / 60.0);
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        tweens.Step(1 / 60.0, 1 / 60.0);
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["tweens"] = tweens.liveCount();
    // Divided as doubles, so one allocation in two frames shows as 0.5 and not 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

// 40 ducks (a full wave) advancing, then posed and turned into draw items as the renderer will.
void BM_SkeletonAdvanceAndPose(benchmark::State& state) {
    eng::test::Host host(GameAssets());
    std::vector<eng::skel::SkeletonAnimation*> ducks;
    for (int i = 0; i < 40; ++i) {
        auto& a = eng::Node::Create("duck").AddComponent<eng::skel::SkeletonAnimation>();
        a.animation = "idle";
        a.skin = "vitcon1";
        a.SetData("ske_duck");
        ducks.push_back(&a);
    }
    // Argument 0 measures the animation step alone and 1 adds the posing, so the difference is the
    // cost of collecting draw items.
    bool pose = state.range(0) != 0;
    std::vector<eng::skel::SkeletonDrawItem> items;
    // Reserved up front, and clear() keeps the capacity, so the vector itself allocates nothing in
    // the loop up to 512 items, about 12 for each of the 40 ducks.
    items.reserve(512);
    auto& animation = eng::AnimationSystem::Current();
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        animation.Advance(1 / 60.0, 1 / 60.0);
        if (pose) {
            items.clear();
            for (auto* d : ducks) d->CollectDrawItems(items);
            // Stops the compiler from discarding the collected items as unused.
            benchmark::DoNotOptimize(items.data());
        }
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkeletonAdvanceAndPose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
