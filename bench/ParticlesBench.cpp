// Particles in a battle: 100 effects at once (enemy explosions and bullet impacts replayed as soon as
// they end, booster flames, world-space trails behind moving ships), simulated and handed to the renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/testing/TestHost.h"

namespace {

// With no steady rate and no looping, the bursts are the only source of particles, so the effect
// runs out and Step can start it again.
eng::ParticleSettings Explosion() {
    eng::ParticleSettings s;
    s.main.duration = 0.6f;
    s.main.looping = false;
    s.main.startLifetime = {0.3f, 0.6f};
    s.main.startSpeed = {1, 4};
    s.main.startSize = {0.1f, 0.4f};
    s.main.startRotation = {0, 360};
    s.main.startColor = {{1, 0.6f, 0.1f, 1}, {1, 1, 0.4f, 1}};
    s.main.maxParticles = 40;
    s.main.playOnAwake = false;
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, 24, 1, 0.01f}, {0.1f, 6, 2, 0.1f}};
    s.shape.kind = eng::ParticleShapeKind::Circle;
    s.shape.radius = 0.2f;
    s.colorOverLifetime = {true, eng::ParticleGradient::Linear({1, 1, 1, 1}, {1, 1, 1, 0})};
    s.sizeOverLifetime = {true, eng::ParticleCurve::Linear(1, 0.2f)};
    s.rotationOverLifetime = {true, {-180, 180}};
    return s;
}

// Starts from Explosion and overrides only what differs. The one-shot behaviour, speeds, sizes,
// fade, spin and 0.2 radius all carry over, so editing Explosion changes this effect and its cost
// too.
eng::ParticleSettings Impact() {
    eng::ParticleSettings s = Explosion();
    s.main.duration = 0.3f;
    s.main.startLifetime = {0.15f, 0.3f};
    s.main.maxParticles = 12;
    s.emission.bursts = {{0, 8, 1, 0.01f}};
    s.shape.kind = eng::ParticleShapeKind::Cone;
    s.shape.angle = 40;
    return s;
}

// Loops at a steady rate: 60 particles a second living at most 0.3 s leaves about 18 alive, below
// the cap of 30.
eng::ParticleSettings Booster() {
    eng::ParticleSettings s;
    s.main.duration = 1;
    s.main.looping = true;
    s.main.startLifetime = {0.2f, 0.3f};
    s.main.startSpeed = {2, 3};
    s.main.startSize = {0.2f, 0.3f};
    s.main.maxParticles = 30;
    s.main.playOnAwake = false;
    s.emission.rateOverTime = 60;
    s.shape.kind = eng::ParticleShapeKind::Cone;
    s.shape.radius = 0.05f;
    s.shape.angle = 10;
    s.colorOverLifetime = {true, eng::ParticleGradient::Linear({0.4f, 0.8f, 1, 1}, {0.2f, 0.2f, 1, 0})};
    s.sizeOverLifetime = {true, eng::ParticleCurve::Linear(1, 0)};
    return s;
}

// A Booster simulated in world space, so particles stay behind as the emitter moves. At 40 a
// second and up to 0.6 s of life about 24 are alive, again below the cap.
eng::ParticleSettings Trail() {
    eng::ParticleSettings s = Booster();
    s.main.simulationSpace = eng::ParticleSpace::World;
    s.main.startLifetime = {0.5f, 0.6f};
    s.main.startSpeed = {0, 0.2f};
    s.main.maxParticles = 40;
    s.emission.rateOverTime = 40;
    s.main.gravity = 0.5f;
    return s;
}

// The battle's effects: 40 explosions, 30 impacts, 20 boosters and 10 trails.
struct Battle {
    // Declared first, so the engine exists before the constructor creates nodes and is destroyed
    // after the pointer lists.
    eng::test::Host host;
    std::vector<eng::ParticleSystem*> effects;
    // The last ten entries of effects again, kept apart because Step moves only these.
    std::vector<eng::ParticleSystem*> trails;
    int frame = 0;

    Battle() {
        auto add = [this](const eng::ParticleSettings& s, int count, float y) {
            for (int i = 0; i < count; ++i) {
                auto& node = eng::Node::Create("fx");
                // Inactive while it is assembled, so the settings are already in place when the
                // node is activated.
                node.SetActive(false);
                auto& ps = node.AddComponent<eng::ParticleSystem>();
                ps.settings = s;
                node.SetActive(true);
                node.transform().SetPosition({-2.5f + 0.12f * static_cast<float>(i), y, 0});
                ps.Play();
                effects.push_back(&ps);
            }
        };
        add(Explosion(), 40, 3);
        add(Impact(), 30, 1);
        add(Booster(), 20, -2);
        // 40 + 30 + 20 = 90 here, so the trails are entries 90 to 99. Adding another group after
        // them would put it among the trails as well.
        size_t firstTrail = effects.size();
        add(Trail(), 10, -3);
        trails.assign(effects.begin() + static_cast<long>(firstTrail), effects.end());
        for (int i = 0; i < 120; ++i) Step();  // warmed: every effect has reached its full size
    }

    // One frame: ships move, finished effects are replayed from their pools, particles advance.
    void Step() {
        ++frame;
        for (size_t i = 0; i < trails.size(); ++i) {
            // Each ship moves 0.05 a frame from -3 to 2.95, then jumps back, repeating every 120
            // frames. Neighbours are 7 frames, or 0.35 units, apart.
            float x = static_cast<float>((frame + static_cast<int>(i) * 7) % 120) / 20.0f - 3;
            trails[i]->transform().SetPosition({x, -3, 0});
        }
        // Runs before the particles advance, so a restarted effect already moves in this frame.
        // Looping effects keep playing and are passed over.
        for (eng::ParticleSystem* ps : effects)
            if (!ps->isPlaying()) ps->Play();
        // Steps the particle world directly instead of calling host.Frame(), which keeps the rest
        // of an engine frame out of the timing.
        host.engine().particles().Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
};

void BM_ParticlesSimulate100Effects(benchmark::State& state) {
    Battle battle;
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        battle.Step();
        allocations += bench::AllocationCounter::Stop();
    }
    // A snapshot after the last step, not an average; the number varies as bursts come and go.
    state.counters["particles"] = battle.host.engine().particles().particleCount();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParticlesSimulate100Effects);

// Nothing steps inside the loop, so every iteration collects the same particles, as the
// constructor's warm-up left them.
void BM_ParticlesCollectSprites(benchmark::State& state) {
    Battle battle;
    std::vector<eng::ParticleBatch> batches;
    std::vector<eng::ParticleSprite> sprites;
    for (auto _ : state) {
        // Clearing keeps the vectors' capacity, so only the first iteration pays for growing them.
        batches.clear();
        sprites.clear();
        battle.host.engine().particles().Collect(batches, sprites);
        benchmark::DoNotOptimize(sprites.data());
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_ParticlesCollectSprites);

}  // namespace
