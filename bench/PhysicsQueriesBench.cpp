// Collision queries under the heaviest battle load: 300 colliders over 4 layers and 120 mixed queries
// a frame. Budget: 0.3 ms a frame. In the main case every collider moves each frame, so the timing
// includes rebuilding each world shape on its first use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics2d/CollisionWorld.h"

namespace {

using eng::Affine2;
using eng::CollisionWorld;
using eng::LayerMask;
using eng::Vec2;

// A small fixed generator so every run lays out the same battle.
struct Lcg {
    uint32_t state;
    float Next01() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

// A moving battle object as a collider component will present it.
struct Body {
    Vec2 position, velocity;
    float angle = 0, spin = 0, scale = 1;
    uint32_t version = 1;
    Affine2 pose;
    void Step(float dt) {
        position += velocity * dt;
        if (position.x < -2.8f || position.x > 2.8f) velocity.x = -velocity.x;
        if (position.y < -5 || position.y > 5) velocity.y = -velocity.y;
        angle += spin * dt;
        pose = Affine2::FromTRS(position, angle, {scale, scale});
        ++version;
    }
    static uint32_t Version(const void* self) { return static_cast<const Body*>(self)->version; }
    static Affine2 Pose(const void* self) { return static_cast<const Body*>(self)->pose; }
};

std::shared_ptr<const eng::PolygonShape> RockOutline(Lcg& rng) {
    std::vector<Vec2> outline;
    int corners = 10 + static_cast<int>(rng.Next01() * 5);
    for (int i = 0; i < corners; ++i) {
        float a = static_cast<float>(i) * 2 * eng::kPi / static_cast<float>(corners);
        float r = 0.4f * rng.Range(0.75f, 1.25f);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return std::make_shared<const eng::PolygonShape>(outline);
}

struct Battle {
    CollisionWorld world;
    std::vector<Body> bodies;
    std::vector<void*> found;
    Lcg rng{12345};

    Battle() {
        bodies.resize(300);
        std::shared_ptr<const eng::PolygonShape> rocks[4];
        for (auto& r : rocks) r = RockOutline(rng);
        for (size_t i = 0; i < bodies.size(); ++i) {
            Body& b = bodies[i];
            b.position = {rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)};
            b.velocity = {rng.Range(-2, 2), rng.Range(-4, 1)};
            b.spin = rng.Range(-90, 90);
            b.scale = rng.Range(0.5f, 1);
            b.Step(0);
        }
        CollisionWorld::PoseSource source{&Body::Version, &Body::Pose};
        size_t i = 0;
        for (int k = 0; k < 100; ++k, ++i) world.Add(&bodies[i], 9, eng::CircleShape{{}, 0.12f}, source);  // enemy shots
        for (int k = 0; k < 60; ++k, ++i) world.Add(&bodies[i], 7, eng::BoxShape{{}, {0.5f, 0.6f}}, source);  // enemies
        for (int k = 0; k < 60; ++k, ++i) world.Add(&bodies[i], 8, eng::CircleShape{{}, 0.3f}, source);  // pickups
        for (int k = 0; k < 20; ++k, ++i) world.Add(&bodies[i], 7, eng::PolygonRef{{}, rocks[k % 4]}, source);  // rocks
        found.reserve(64);
    }

    // One frame of queries: bullets, the player's sweeps, homing searches, melee boxes and lasers.
    int Queries() {
        int hits = 0;
        const LayerMask enemies{128}, pickups{256}, contact{640};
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
};

void RunFrames(benchmark::State& state, bool moving) {
    Battle battle;
    long allocations = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();  // the bodies' own movement is not collision cost
            for (Body& b : battle.bodies) b.Step(1.0f / 60.0f);
            state.ResumeTiming();
        }
        bench::AllocationCounter::Start();
        benchmark::DoNotOptimize(battle.Queries());
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["queries"] = benchmark::Counter(120.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Every collider moved since the last frame (the worst case: each shape rebuilt on first use).
void BM_PhysicsQueries(benchmark::State& state) { RunFrames(state, true); }
// Nothing moved: the cost of the queries alone.
void BM_PhysicsQueriesStill(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsQueriesStill)->Unit(benchmark::kMicrosecond);

}  // namespace
