// A battle's bullet load through the game's own code: 300 live player bullets from the pool, flying
// up through 40 enemies (layer-7 box colliders that take the damage), hit-tested every 0.05 s each,
// impacts played from the shared effect pool, and the pool topped up to 300 every frame. One
// iteration is one whole engine frame (bullets, effects, collisions, the null renderer). Reports the
// frame time and the heap allocations per frame after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/QCameraExt.h"
#include "game/enemy/EnemyBase.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace {

using orbitwing::Bullet;
using orbitwing::BulletParam;
using orbitwing::BulletShotUltis;
using orbitwing::LocalPool;

constexpr int kLiveBullets = 300;
constexpr int kTargets = 40;

// A target that soaks every hit.
class SoakTarget : public orbitwing::EnemyBase {
public:
    int32_t MaxDamageReceive() override { return maxHp; }
};

struct Lcg {
    uint32_t state = 12345;
    float Next01() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    return o;
}

void RunBattle(benchmark::State& state, orbitwing::MovementType movement) {
    eng::test::Host host(GameAssets());
    eng::Node& cam = eng::Node::Create("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().orthographicSize = 5;
    cam.AddComponent<orbitwing::QCameraExt>();
    eng::Node& poolNode = eng::Node::Create("LocalPool");
    poolNode.SetActive(false);
    LocalPool& pools = poolNode.AddComponent<LocalPool>();
    pools.playerBulletCount = kLiveBullets;
    poolNode.SetActive(true);

    eng::Node& impactNode = eng::Node::Create("impact");
    auto& impact = impactNode.AddComponent<eng::ParticleSystem>();
    impact.settings.main.looping = false;
    impact.settings.main.playOnAwake = false;
    impact.settings.main.duration = 0.3f;
    impact.settings.main.startLifetime = {0.1f, 0.25f};
    impact.settings.emission.bursts = {{0, 8, 1, 0.01f}};

    std::shared_ptr<BulletParam> param = BulletParam::Make();
    param->moveSpeed = 10;
    param->scale = {0.5f, -0.5f};
    param->hitMask = eng::LayerMask::Of(7);
    param->detectType = orbitwing::BulletDetectType::RAY;
    param->detectRange = 0.1f;
    param->dmgInfor.dmg = 10;
    param->movementType = movement;
    param->autoDespawnType = movement == orbitwing::MovementType::HOMING ? orbitwing::AutoDespawnType::TIME
                                                                         : orbitwing::AutoDespawnType::OUT;
    param->lifeTime = 2;
    param->homingRange = 3;
    param->homingSpeed = 6;
    param->impacts = {&impact};

    for (int i = 0; i < kTargets; ++i) {
        eng::Node& n = eng::Node::Create("target");
        n.setLayer(7);
        n.transform().SetPosition({-2.4f + 0.53f * static_cast<float>(i % 10), 1 + 0.9f * static_cast<float>(i / 10), 0});
        n.AddComponent<eng::BoxCollider2D>().setSize({0.4f, 0.45f});
        SoakTarget& t = n.AddComponent<SoakTarget>();
        t.hp = t.maxHp = INT32_MAX;
    }

    Lcg rng;
    const auto& list = pools.playerBullets.list();
    auto topUp = [&] {
        int live = 0;
        for (const eng::Ref<Bullet>& b : list) live += b->node().activeSelf() ? 1 : 0;
        for (; live < kLiveBullets; ++live) {
            eng::Vec2 pos{-2.7f + 5.4f * rng.Next01(), -4.9f + 3 * rng.Next01()};
            BulletShotUltis::Shot(eng::Vec2{0, 1}.Rotated(-10 + 20 * rng.Next01()), pos, param, pools.playerBullets);
        }
        return live;
    };
    pools.WarmUp();  // every copy live for a frame: the engine's per-frame lists at their full size
    host.Frame();
    pools.OnReset();
    for (int i = 0; i < 240; ++i) {  // then a few seconds of the battle itself
        topUp();
        host.Frame();
    }
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        topUp();
        host.Frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["bullets"] = kLiveBullets;
    state.counters["targets"] = kTargets;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_BulletsAgainstTargets(benchmark::State& state) { RunBattle(state, orbitwing::MovementType::FORWARD); }
void BM_HomingBulletsAgainstTargets(benchmark::State& state) { RunBattle(state, orbitwing::MovementType::HOMING); }

}  // namespace

BENCHMARK(BM_BulletsAgainstTargets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomingBulletsAgainstTargets)->Unit(benchmark::kMicrosecond);
