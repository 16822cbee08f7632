// The player in a battle through the game's own code: the controller built from its template with its
// seven ships, flown in, then whole engine frames of free play (the ship firing, its contact sweep
// every 0.05 s) while coins keep landing within its reach and are collected. One iteration is one engine
// frame. Reports the frame time and the heap allocations per frame after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BattleBenchWorld.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "game/core/GameGlobalParam.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"

namespace {

using orbitwing::PlayerMaster;
using orbitwing::PickupPool;

void BM_PlayerFreePlay(benchmark::State& state) {
    eng::test::Host host(bench::GameAssets());
    if (!bench::SetUpBattle(host, state)) return;
    orbitwing::GameGlobalParam::SetSTART_SHIP(static_cast<int>(state.range(0)));
    eng::Node* node = eng::Instantiate("Player/Player");
    PlayerMaster* master = node ? node->GetComponent<PlayerMaster>() : nullptr;
    if (!master) {
        state.SkipWithError("the player's template has no controller");
        return;
    }
    master->StartGame();
    host.Until([&] { return master->currentState == &master->idleState; }, 600);
    auto coin = [&](int frame) {
        if (frame % 6 == 0)
            PickupPool::SpawnFrom(PickupPool::ins().gold, master->Position() + eng::Vec2{0.2f, 0.1f});
    };
    for (int i = 0; i < 240; ++i) {  // warm-up: every list the battle grows reaches its size
        coin(i);
        host.Frame();
    }
    long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        coin(frame++);
        host.Frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["coins"] = master->stat.Bonus();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerFreePlay)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
