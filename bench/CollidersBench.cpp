// Collision queries under the heaviest battle load (bench/BattleLoad.h) through the collider components
// and the Physics2D facade as game code uses them: one node per body, moved and turned through its
// transform. The nodes' own movement is not timed; each shape's rebuild on its first query after the
// move is.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BattleLoad.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/testing/TestHost.h"

namespace {

using bench::BattleBody;
using bench::BattleLoad;

// A battle object moving and turning on its own node.
struct Body {
    BattleBody motion;
    eng::Node* node;
    void Step(float dt) {
        motion.Move(dt);
        node->transform().SetLocalPosition({motion.position.x, motion.position.y, 0});
        node->transform().SetLocalRotationZ(motion.angle);
    }
};

struct Battle {
    eng::test::Host host;
    BattleLoad load;
    eng::Physics2D physics;  // the facade's queries, called as game code calls them
    std::vector<Body> bodies;
    std::vector<eng::Collider2D*> found;

    Battle() {
        eng::Node& field = eng::Node::Create("Battle");
        for (const BattleBody& m : load.bodies) {
            eng::Node& n = eng::Node::Create("body", &field);
            n.setLayer(m.layer);
            n.transform().SetLocalScale({m.scale, m.scale, 1});
            switch (m.kind) {
            case BattleBody::Kind::Shot: n.AddComponent<eng::CircleCollider2D>().setRadius(BattleLoad::kShotRadius); break;
            case BattleBody::Kind::Enemy: n.AddComponent<eng::BoxCollider2D>().setSize(BattleLoad::kEnemySize); break;
            case BattleBody::Kind::Pickup: n.AddComponent<eng::CircleCollider2D>().setRadius(BattleLoad::kPickupRadius); break;
            case BattleBody::Kind::Rock: n.AddComponent<eng::PolygonCollider2D>().SetOutline(load.rocks[m.rock]); break;
            }
            bodies.push_back(Body{m, &n});
            bodies.back().Step(0);
        }
        found.reserve(64);
    }

    void Step(float dt) {
        for (Body& b : bodies) b.Step(dt);
    }
    int Queries() { return bench::BattleQueries(physics, load.rng, found); }
};

// Every collider's node moved since the last frame: each world shape rebuilt from its transform.
void BM_ColliderQueries(benchmark::State& state) {
    Battle battle;
    bench::RunBattleFrames(state, battle, true);
}
// Nothing moved: the queries and the version checks alone.
void BM_ColliderQueriesStill(benchmark::State& state) {
    Battle battle;
    bench::RunBattleFrames(state, battle, false);
}

BENCHMARK(BM_ColliderQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColliderQueriesStill)->Unit(benchmark::kMicrosecond);

}  // namespace
