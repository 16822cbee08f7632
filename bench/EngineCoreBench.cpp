// The engine core under battle-like loads: routine scheduling, template instantiation and a frame of
// many behaviours.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"

#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

class Waiter : public eng::Behaviour {
public:
    int kind = 0;
    int wakes = 0;
    eng::Routine Loop() {
        for (;;) {
            switch (kind % 4) {
                case 0: co_await eng::wait::Seconds{0.05}; break;
                case 1: co_await eng::wait::Realtime{0.1}; break;
                case 2: co_await eng::wait::NextFrame{}; break;
                default: co_await eng::wait::Until{[this] { return wakes % 2 == 0; }}; break;
            }
            ++wakes;
        }
    }
};

class Mover : public eng::Behaviour {
public:
    float t = 0;
    void OnUpdate() override {
        t += eng::Time::deltaTime();
        transform().SetLocalPosition({t, t * 0.5f, 0});
    }
};

// A part of an enemy with a few tuning values and a reference into its own subtree.
class BenchPart : public eng::Behaviour {
public:
    float speed = 1;
    int hp = 10;
    std::string sprite;
    eng::Ref<eng::Node> muzzle;
    void Reflect(eng::Reflector& r) override {
        r("speed", speed);
        r("hp", hp);
        r("sprite", sprite);
        r("muzzle", muzzle);
    }
};
ENG_COMPONENT(BenchPart);

// Six nodes, eight components: the shape of an enemy template.
const char* kEnemy = R"({ "name": "Duck", "layer": 7, "components": [
    { "type": "BenchPart", "speed": 3, "hp": 40, "sprite": "duck", "muzzle": { "ref": "Body/Gun/Muzzle" } },
    { "type": "BenchPart", "speed": 1 } ],
  "children": [
    { "name": "Body", "components": [ { "type": "BenchPart" }, { "type": "BenchPart" } ], "children": [
        { "name": "Gun", "components": [ { "type": "BenchPart" } ], "children": [
            { "name": "Muzzle", "components": [ { "type": "BenchPart" } ] } ] },
        { "name": "Wing", "components": [ { "type": "BenchPart" } ] } ] },
    { "name": "HpBar", "active": false, "components": [ { "type": "BenchPart" } ] } ] })";

void BM_RoutineScheduler(benchmark::State& state) {
    eng::test::Host host;
    for (int i = 0; i < 2000; ++i) {
        auto& w = eng::Node::Create("w").AddComponent<Waiter>();
        w.kind = i;
        w.StartRoutine(w.Loop());
    }
    for (auto _ : state) host.Frame();
    state.counters["routines"] = static_cast<double>(eng::RoutineScheduler::Current().liveCount());
}
BENCHMARK(BM_RoutineScheduler)->Unit(benchmark::kMicrosecond);

// An attack's pattern: a routine that waits, starts a child beside itself, nests a routine and ends.
class Attacker : public eng::Behaviour {
public:
    int shots = 0;
    eng::Routine Volley() {
        ++shots;
        co_await eng::wait::NextFrame{};
    }
    eng::Routine Attack() {
        auto drift = eng::StartChild(Volley());
        co_await Volley();
        co_await drift;
    }
};

// Forty attacks started every frame and ended a frame later, as bosses and waves do all battle long:
// the frames and records of ended routines serve the next ones, so after warm-up none is allocated.
void BM_RoutineStartAndEnd(benchmark::State& state) {
    eng::test::Host host;
    std::vector<Attacker*> attackers;
    for (int i = 0; i < 40; ++i) attackers.push_back(&eng::Node::Create("a").AddComponent<Attacker>());
    auto frame = [&] {
        for (Attacker* a : attackers) a->StartRoutine(a->Attack());
        host.Frame();
    };
    for (int i = 0; i < 10; ++i) frame();
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutineStartAndEnd)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    eng::test::Host host;
    const eng::Json enemy = eng::Json::parse(kEnemy);
    for (auto _ : state) {
        eng::Node* n = eng::ObjectBuilder::Build(enemy);
        benchmark::DoNotOptimize(n);
        eng::Destroy(n);
        host.Frame();
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void BM_FrameWithManyBehaviours(benchmark::State& state) {
    eng::test::Host host;
    for (int i = 0; i < 400; ++i) {
        auto& n = eng::Node::Create("m");
        n.AddComponent<Mover>();
        if (i % 2 == 0) n.SetActive(false);  // pooled objects waiting for their turn
    }
    int frame = 0;
    for (auto _ : state) {
        host.Frame();
        ++frame;
    }
    state.counters["frames"] = frame;
}
BENCHMARK(BM_FrameWithManyBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
