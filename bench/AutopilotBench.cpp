// The autopilot's choice in the heaviest battle it may face: 100 enemy shots raining on the lower half
// (a third aimed at the ship), 40 enemy bodies, 23 link boxes and 20 pickups, with the allocations a
// choice makes (none are expected). The shots move between choices, so the early outs see changing
// battles rather than one lucky snapshot.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/autopilot/DodgePlanner.h"
#include "bench/AllocationCounter.h"

namespace {

using orbitwing::BattleSnapshot;
using orbitwing::DodgePlanner;

BattleSnapshot HeavyBattle(float t) {
    BattleSnapshot s;
    s.engaged = true;
    s.ship = {0.3f * std::sin(t), -3.0f};
    s.shipMin = {-2.3125f, -4.5f};
    s.shipMax = {2.3125f, 4.5f};
    for (int i = 0; i < 100; ++i) {
        const float fi = static_cast<float>(i);
        const eng::Vec2 at{std::fmod(fi * 0.61f + t, 5.6f) - 2.8f, std::fmod(fi * 0.37f + t * 4, 8.0f) - 4.0f};
        eng::Vec2 v{0, -4};
        if (i % 3 == 0) v = (s.ship - at).Normalized() * 4.5f;
        s.AddThreat({at, {0.02f, 0.1f}, v, 0.15f});
    }
    for (int i = 0; i < 40; ++i) {
        const float fi = static_cast<float>(i);
        const eng::Vec2 at{std::fmod(fi * 0.7f, 5.0f) - 2.5f, 1.0f + std::fmod(fi * 0.45f, 3.5f)};
        s.AddThreat({at, {0.3f, 0.3f}, {0.3f * std::sin(t + fi), 0}, 0.2f});
        BattleSnapshot::AddPoint(s.enemies, {at, {0.3f * std::sin(t + fi), 0}});
    }
    for (int i = 0; i < 23; ++i)
        s.AddThreat({{-2.5f + 0.22f * static_cast<float>(i), 0.5f}, {0.4f, 0.075f}, {}, 0.2f});
    for (int i = 0; i < 20; ++i) {
        const float fi = static_cast<float>(i);
        BattleSnapshot::AddPoint(s.pickups, {{std::fmod(fi * 0.9f, 5.0f) - 2.5f, -1.0f - std::fmod(fi * 0.3f, 3.0f)}, {0, -2}});
    }
    return s;
}

void BM_AutopilotChoiceInAHeavyBattle(benchmark::State& state) {
    BattleSnapshot snaps[8];
    for (int i = 0; i < 8; ++i) snaps[i] = HeavyBattle(0.05f * static_cast<float>(i));
    DodgePlanner planner;
    planner.Choose(snaps[0]);
    long allocations = 0;
    int next = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        benchmark::DoNotOptimize(planner.Choose(snaps[next]).target);
        allocations += bench::AllocationCounter::Stop();
        next = (next + 1) % 8;
    }
    state.counters["allocs_per_choice"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutopilotChoiceInAHeavyBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
