// Collision queries under the heaviest battle load (bench/BattleLoad.h) straight on a collision world.
// In the main case every collider moves each frame, so the timing includes rebuilding each world shape
// on its first use.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BattleLoad.h"
#include "engine/physics2d/CollisionWorld.h"

namespace {

using bench::BattleBody;
using bench::BattleLoad;
using eng::Affine2;
using eng::CollisionWorld;

// A moving battle object as a collider component will present it: a pose and its version.
struct Body {
    BattleBody motion;
    uint32_t version = 1;
    Affine2 pose;
    void Step(float dt) {
        motion.Move(dt);
        pose = Affine2::FromTRS(motion.position, motion.angle, {motion.scale, motion.scale});
        ++version;
    }
    static uint32_t Version(const void* self) { return static_cast<const Body*>(self)->version; }
    static Affine2 Pose(const void* self) { return static_cast<const Body*>(self)->pose; }
};

struct Battle {
    BattleLoad load;
    CollisionWorld world;
    std::vector<Body> bodies;
    std::vector<void*> found;

    Battle() {
        bodies.reserve(load.bodies.size());  // the world keeps their addresses
        CollisionWorld::PoseSource source{&Body::Version, &Body::Pose};
        for (const BattleBody& m : load.bodies) {
            Body& b = bodies.emplace_back(Body{m});
            b.Step(0);
            switch (m.kind) {
            case BattleBody::Kind::Shot: world.Add(&b, m.layer, eng::CircleShape{{}, BattleLoad::kShotRadius}, source); break;
            case BattleBody::Kind::Enemy: world.Add(&b, m.layer, eng::BoxShape{{}, BattleLoad::kEnemySize}, source); break;
            case BattleBody::Kind::Pickup: world.Add(&b, m.layer, eng::CircleShape{{}, BattleLoad::kPickupRadius}, source); break;
            case BattleBody::Kind::Rock: world.Add(&b, m.layer, eng::PolygonRef{{}, load.rocks[m.rock]}, source); break;
            }
        }
        found.reserve(64);
    }

    void Step(float dt) {
        for (Body& b : bodies) b.Step(dt);
    }
    int Queries() { return bench::BattleQueries(world, load.rng, found); }
};

// Every collider moved since the last frame (the worst case: each shape rebuilt on first use).
void BM_PhysicsQueries(benchmark::State& state) {
    Battle battle;
    bench::RunBattleFrames(state, battle, true);
}
// Nothing moved: the cost of the queries alone.
void BM_PhysicsQueriesStill(benchmark::State& state) {
    Battle battle;
    bench::RunBattleFrames(state, battle, false);
}

BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsQueriesStill)->Unit(benchmark::kMicrosecond);

}  // namespace
