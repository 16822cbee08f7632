// Collision queries under the heaviest battle load, through the collider components and the Physics2D
// facade as game code uses them: 300 colliders on moving nodes over 4 layers (100 enemy shots, 60
// enemies, 60 pickups, 20 rocks) and 120 mixed queries a frame. Budget: 0.3 ms a frame. The nodes' own
// movement is not timed; each shape's rebuild on its first query after the move is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::LayerMask;
using eng::Physics2D;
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

// A battle object moving and turning on its own node.
struct Body {
    eng::Node* node;
    Vec2 position, velocity;
    float angle = 0, spin = 0;
    void Step(float dt) {
        position += velocity * dt;
        if (position.x < -2.8f || position.x > 2.8f) velocity.x = -velocity.x;
        if (position.y < -5 || position.y > 5) velocity.y = -velocity.y;
        angle += spin * dt;
        node->transform().SetLocalPosition({position.x, position.y, 0});
        node->transform().SetLocalRotationZ(angle);
    }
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
    eng::test::Host host;
    std::vector<Body> bodies;
    std::vector<eng::Collider2D*> found;
    Lcg rng{12345};

    Battle() {
        std::shared_ptr<const eng::PolygonShape> rocks[4];
        for (auto& r : rocks) r = RockOutline(rng);
        eng::Node& field = eng::Node::Create("Battle");
        for (int i = 0; i < 300; ++i) {
            int layer = i < 100 ? 9 : i < 160 ? 7 : i < 220 ? 8 : 7;
            eng::Node& n = eng::Node::Create("body", &field);
            n.setLayer(layer);
            float scale = rng.Range(0.5f, 1);
            n.transform().SetLocalScale({scale, scale, 1});
            if (i < 100) n.AddComponent<eng::CircleCollider2D>().setRadius(0.12f);       // enemy shots
            else if (i < 160) n.AddComponent<eng::BoxCollider2D>().setSize({0.5f, 0.6f});  // enemies
            else if (i < 220) n.AddComponent<eng::CircleCollider2D>().setRadius(0.3f);   // pickups
            else n.AddComponent<eng::PolygonCollider2D>().SetOutline(rocks[i % 4]);      // rocks
            Body b{&n, {rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)}, {rng.Range(-2, 2), rng.Range(-4, 1)}};
            b.spin = rng.Range(-90, 90);
            b.Step(0);
            bodies.push_back(b);
        }
        found.reserve(64);
    }

    // One frame of queries: bullets, the player's sweeps, homing searches, melee boxes and lasers.
    int Queries() {
        int hits = 0;
        const LayerMask enemies{128}, pickups{256}, contact{640};
        for (int k = 0; k < 60; ++k) {  // player bullets: short rays against enemy bodies
            Vec2 p{rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)};
            hits += Physics2D::Raycast(p, {0, 1}, 0.1f, enemies) ? 1 : 0;
        }
        for (int k = 0; k < 20; ++k) {  // round bullets: small circle overlaps
            hits += Physics2D::OverlapCircle({rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)}, 0.15f, enemies) ? 1 : 0;
        }
        for (int k = 0; k < 5; ++k) {  // the player's contact sweep and pickup magnet
            Vec2 player{rng.Range(-2, 2), rng.Range(-4, 0)};
            hits += Physics2D::OverlapCircleAll(player, 0.2f, contact, found);
            hits += Physics2D::OverlapCircleAll(player, 0.5f, pickups, found);
        }
        for (int k = 0; k < 10; ++k) {  // homing searches over a wide radius
            hits += Physics2D::OverlapCircle({rng.Range(-2.8f, 2.8f), rng.Range(-5, 0)}, 3, enemies) ? 1 : 0;
        }
        for (int k = 0; k < 10; ++k) {  // box-shaped bullets
            hits += Physics2D::OverlapBox({rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)}, {0.3f, 0.6f}, rng.Range(0, 180),
                                          enemies) ? 1 : 0;
        }
        for (int k = 0; k < 10; ++k) {  // laser rays across the screen
            Vec2 p{rng.Range(-2.8f, 2.8f), -5};
            hits += Physics2D::Raycast(p, Vec2{rng.Range(-0.3f, 0.3f), 1}, 10, enemies) ? 1 : 0;
        }
        return hits;
    }
};

void RunFrames(benchmark::State& state, bool moving) {
    Battle battle;
    long allocations = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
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

// Every collider's node moved since the last frame: each world shape rebuilt from its transform.
void BM_ColliderQueries(benchmark::State& state) { RunFrames(state, true); }
// Nothing moved: the queries and the version checks alone.
void BM_ColliderQueriesStill(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_ColliderQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColliderQueriesStill)->Unit(benchmark::kMicrosecond);

}  // namespace
