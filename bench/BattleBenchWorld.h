#pragma once
// The battle's surroundings for benchmarks that run the game's own components: the game's assets and
// tables, a new player's data, the sprite recipes and sounds, the battle camera and the shared bullet,
// effect and pickup pools, as a battle scene has them.
#include <benchmark/benchmark.h>

#include "engine/testing/TestHost.h"
#include "game/player/LocalPool.h"

namespace bench {

// The host options of a run on the game's assets.
eng::test::HostOptions GameAssets();

// Sets the battle up in host's world; false (the benchmark skipped with the reason) when the tables do
// not load. The pools are the returned ones'.
orbitwing::LocalPool* SetUpBattle(eng::test::Host& host, benchmark::State& state);

}  // namespace bench
