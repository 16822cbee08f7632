// The heaviest battle frame the pools allow, through the game's own components: 200 player bullets
// raining up into 40 ducks (their templates, skeletons, idle motion and firing patterns, kept alive so
// the load never thins), 100 enemy bullets falling on the ship's half, and 100 borrowed effect items
// playing impacts and feathers. Every pool is topped up to its size before each frame. One iteration is
// one whole engine frame.
//
// In the same run the same entities are simulated as flat arrays (positions, velocities, circle hit
// tests, effect particles), and the counters give that version's time per frame and how many times
// slower the real frame is ("vs_flat"), with the heap allocations per frame after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BattleBenchWorld.h"
#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/player/BulletParam.h"
#include "game/player/LocalPool.h"

namespace {

using orbitwing::Bullet;
using orbitwing::BulletParam;
using orbitwing::LocalPool;
using orbitwing::NormalEnemyBase;

constexpr int kPlayerBullets = 200;
constexpr int kEnemyBullets = 100;
constexpr int kDucks = 40;
constexpr int kEffects = 100;
constexpr int kParticlesPerEffect = 16;
constexpr float kDt = 1.0f / 60.0f;

// The same fixed generator on every run.
struct Lcg {
    uint32_t state = 2024;
    float Next01() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

// ---- the flat version: the same counts, plain arrays, no objects

struct FlatBattle {
    struct Body {
        float x, y, vx, vy;
    };
    std::array<Body, kPlayerBullets> shots{};
    std::array<Body, kEnemyBullets> enemyShots{};
    std::array<Body, kDucks> ducks{};
    std::array<Body, kEffects * kParticlesPerEffect> particles{};
    std::array<float, kEffects * kParticlesPerEffect> life{};
    Lcg rng;
    int hits = 0;

    FlatBattle() {
        for (auto& s : shots) s = {rng.Range(-2.5f, 2.5f), rng.Range(-5, 5), 0, 14};
        for (auto& s : enemyShots) s = {rng.Range(-2.5f, 2.5f), rng.Range(-5, 5), 0, -3};
        for (int i = 0; i < kDucks; ++i) ducks[i] = {-2.0f + 0.5f * (i % 9), 1.0f + 0.7f * (i / 9), 0.4f, 0};
        for (size_t i = 0; i < particles.size(); ++i) {
            particles[i] = {rng.Range(-2.5f, 2.5f), rng.Range(-4, 4), rng.Range(-2, 2), rng.Range(-2, 2)};
            life[i] = rng.Range(0.1f, 0.6f);
        }
    }
    void Frame() {
        for (auto& d : ducks) {  // sway
            d.x += d.vx * kDt;
            if (d.x < -2.4f || d.x > 2.4f) d.vx = -d.vx;
        }
        for (auto& s : shots) {  // move, hit a duck (circle test) or leave the top, then come back
            s.y += s.vy * kDt;
            bool gone = s.y > 5;
            for (const auto& d : ducks) {
                const float dx = s.x - d.x, dy = s.y - d.y;
                if (dx * dx + dy * dy < 0.3f * 0.3f) {
                    ++hits;
                    gone = true;
                    break;
                }
            }
            if (gone) s = {rng.Range(-2.5f, 2.5f), -4.5f, 0, 14};
        }
        const float shipX = 0, shipY = -3.5f;
        for (auto& s : enemyShots) {
            s.y += s.vy * kDt;
            const float dx = s.x - shipX, dy = s.y - shipY;
            if (s.y < -5 || dx * dx + dy * dy < 0.2f * 0.2f) s = {rng.Range(-2.5f, 2.5f), 4.5f, 0, -3};
        }
        for (size_t i = 0; i < particles.size(); ++i) {
            auto& p = particles[i];
            p.x += p.vx * kDt;
            p.y += p.vy * kDt;
            p.vy -= 2 * kDt;
            if ((life[i] -= kDt) <= 0) {
                p = {rng.Range(-2.5f, 2.5f), rng.Range(-4, 4), rng.Range(-2, 2), rng.Range(-2, 2)};
                life[i] = 0.5f;
            }
        }
    }
};

double FlatMicrosPerFrame() {
    FlatBattle flat;
    for (int i = 0; i < 60; ++i) flat.Frame();
    constexpr int kFrames = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) flat.Frame();
    benchmark::DoNotOptimize(flat.hits);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / kFrames;
}

// ---- the real frame

std::shared_ptr<BulletParam> Shot(eng::Engine& engine, float speed, int layer) {
    auto p = BulletParam::Make();
    p->sprite = engine.renderSystem().sprites().Get("ebullet_spark");
    p->scale = {0.5f, 0.5f};
    p->moveSpeed = speed;
    p->hitMask = eng::LayerMask::Of(layer);
    p->detectType = orbitwing::BulletDetectType::RAY;
    p->detectRange = 0.2f;
    p->dmgInfor.dmg = 1;
    return p;
}

int Live(const orbitwing::TK_Local_Pool<Bullet>& pool) {
    int n = 0;
    for (const auto& b : pool.list()) n += b && b->node().activeSelf() ? 1 : 0;
    return n;
}

int LiveEffects(const orbitwing::TK_Local_Pool<orbitwing::VFXItem>& pool) {
    int n = 0;
    for (const auto& v : pool.list()) n += v && v->node().activeSelf() ? 1 : 0;
    return n;
}

void BM_HeaviestBattleFrame(benchmark::State& state) {
    eng::test::Host host(bench::GameAssets());
    LocalPool* battle = bench::SetUpBattle(host, state);
    if (!battle) return;
    LocalPool& pools = *battle;

    // Forty ducks of the first five kinds in rows, firing their patterns, too tough to die.
    std::vector<NormalEnemyBase*> ducks;
    for (int i = 0; i < kDucks; ++i) {
        const orbitwing::EnemyCfR* record = orbitwing::ConfigManager::ins().enemy.Get(1 + i % 5);
        eng::Node* n = record ? eng::Instantiate(record->Template()) : nullptr;
        NormalEnemyBase* duck = n ? n->GetComponent<NormalEnemyBase>() : nullptr;
        if (!duck) {
            state.SkipWithError("a duck template does not load");
            return;
        }
        n->transform().SetPosition({-2.0f + 0.5f * static_cast<float>(i % 9), 1.0f + 0.7f * static_cast<float>(i / 9), 0});
        duck->SetEnemyConfig(*record);
        duck->hp = duck->maxHp = 1 << 30;
        duck->SpawnNothing();
        ducks.push_back(duck);
    }
    eng::Node* feathers = eng::Instantiate("Fx/Duck_Feathers");
    std::vector<eng::Ref<eng::ParticleSystem>> effect;
    if (feathers) {
        feathers->SetActive(false);
        if (auto* ps = feathers->GetComponentInChildren<eng::ParticleSystem>(true)) effect.emplace_back(ps);
    }
    if (effect.empty()) {
        state.SkipWithError("the feathers effect has no particle system");
        return;
    }

    auto up = Shot(host.engine(), 14, 7);
    auto down = Shot(host.engine(), 3, 6);
    down->dmgInfor.source = orbitwing::DmgSource::EnemyProjectile;
    Lcg rng;
    auto topUp = [&] {
        for (int n = Live(pools.playerBullets); n < kPlayerBullets; ++n)
            if (Bullet* b = pools.playerBullets.Spawn()) b->Shoot(up, {rng.Range(-2.5f, 2.5f), rng.Range(-4.5f, 0)}, {0, 1});
        for (int n = Live(pools.enemyBullets); n < kEnemyBullets; ++n)
            if (Bullet* b = pools.enemyBullets.Spawn()) b->Shoot(down, {rng.Range(-2.5f, 2.5f), rng.Range(0, 4.5f)}, {0, -1});
        for (int n = LiveEffects(pools.vfx); n < kEffects; ++n)
            pools.PlayEffects(effect, {rng.Range(-2.5f, 2.5f), rng.Range(-4, 4), 0});
    };
    for (int i = 0; i < 240; ++i) {  // warm-up: every list the battle grows reaches its size
        topUp();
        host.Frame();
    }
    long allocations = 0;
    std::chrono::duration<double, std::micro> framesTook{0};
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench::AllocationCounter::Start();
        host.Frame();
        allocations += bench::AllocationCounter::Stop();
        framesTook += std::chrono::steady_clock::now() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    const double flat = FlatMicrosPerFrame();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["flat_us"] = flat;
    state.counters["vs_flat"] = framesTook.count() / frames / flat;
    state.counters["live_shots"] = Live(pools.playerBullets) + Live(pools.enemyBullets);
    state.counters["live_effects"] = LiveEffects(pools.vfx);
}
BENCHMARK(BM_HeaviestBattleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
