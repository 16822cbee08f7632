#pragma once
// The heaviest battle load the collision benchmarks measure, laid out the same way on every run: 300
// bodies over 4 layers (100 enemy shots, 60 enemies, 60 pickups, 20 rocks) that move and turn in the
// play field, and one frame's 120 mixed queries. Budget: 0.3 ms a frame. Each benchmark gives the bodies
// colliders its own way (entries of a bare collision world, or components on nodes) and runs the same
// frames through its own query surface.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/base/Math.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/PolygonShape.h"

namespace bench {

// A small fixed generator so every run lays out the same battle.
struct BattleRng {
    uint32_t state;
    float Next01() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

// One battle object: what it is, on which layer, and how it moves.
struct BattleBody {
    enum class Kind { Shot, Enemy, Pickup, Rock };

    Kind kind = Kind::Shot;
    int layer = 0;
    eng::Vec2 position, velocity;
    float angle = 0, spin = 0, scale = 1;  // degrees, degrees a second, uniform
    int rock = 0;                          // a rock's outline among BattleLoad::rocks

    void Move(float dt);  // one step, bouncing off the play field's edges
};

// The bodies and the rock outlines, built once per benchmark run.
struct BattleLoad {
    static constexpr float kShotRadius = 0.12f;
    static constexpr float kPickupRadius = 0.3f;
    static constexpr eng::Vec2 kEnemySize{0.5f, 0.6f};
    static constexpr int kQueriesPerFrame = 120;

    BattleRng rng{12345};
    std::shared_ptr<const eng::PolygonShape> rocks[4];
    std::vector<BattleBody> bodies;

    BattleLoad();
};

// One frame of queries: the player's bullets, round and box bullets, the contact sweep and pickup
// magnet, homing searches and lasers. `world` offers Raycast, OverlapCircle, OverlapCircleAll and
// OverlapBox as CollisionWorld and Physics2D do; `found` is the list OverlapCircleAll fills.
template <class World, class Found>
int BattleQueries(World& world, BattleRng& rng, Found& found) {
    using eng::Vec2;
    int hits = 0;
    const eng::LayerMask enemies{128}, pickups{256}, contact{640};
    for (int k = 0; k < 60; ++k) {  // player bullets: short rays against enemy bodies
        Vec2 p{rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)};
        hits += world.Raycast(p, {0, 1}, 0.1f, enemies) ? 1 : 0;
    }
    for (int k = 0; k < 20; ++k) {  // round bullets: small circle overlaps
        hits += world.OverlapCircle({rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)}, 0.15f, enemies) ? 1 : 0;
    }
    for (int k = 0; k < 5; ++k) {  // the player's contact sweep and pickup magnet
        Vec2 player{rng.Range(-2, 2), rng.Range(-4, 0)};
        hits += world.OverlapCircleAll(player, 0.2f, contact, found);
        hits += world.OverlapCircleAll(player, 0.5f, pickups, found);
    }
    for (int k = 0; k < 10; ++k) {  // homing searches over a wide radius
        hits += world.OverlapCircle({rng.Range(-2.8f, 2.8f), rng.Range(-5, 0)}, 3, enemies) ? 1 : 0;
    }
    for (int k = 0; k < 10; ++k) {  // box-shaped bullets
        hits += world.OverlapBox({rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)}, {0.3f, 0.6f}, rng.Range(0, 180),
                                 enemies) ? 1 : 0;
    }
    for (int k = 0; k < 10; ++k) {  // laser rays across the screen
        Vec2 p{rng.Range(-2.8f, 2.8f), -5};
        hits += world.Raycast(p, Vec2{rng.Range(-0.3f, 0.3f), 1}, 10, enemies) ? 1 : 0;
    }
    return hits;
}

// Times frames of `battle.Queries()`; with `moving`, every body takes a step first (not timed: the
// bodies' own movement is not collision cost, each shape's rebuild on its next query is). Reports the
// time per query and the allocations per frame.
template <class Battle>
void RunBattleFrames(benchmark::State& state, Battle& battle, bool moving) {
    long allocations = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            battle.Step(1.0f / 60.0f);
            state.ResumeTiming();
        }
        AllocationCounter::Start();
        benchmark::DoNotOptimize(battle.Queries());
        allocations += AllocationCounter::Stop();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["queries"] = benchmark::Counter(BattleLoad::kQueriesPerFrame * frames,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

}  // namespace bench
