// Cost of synthesising the game's sounds at start-up: every effect and template clip together, and
// each music loop.
#include <benchmark/benchmark.h>

#include "game/fx/SoundRecipes.h"

namespace {

void BM_RenderAllEffects(benchmark::State& state) {
    for (auto _ : state) {
        size_t samples = 0;
        for (const auto& r : orbitwing::SoundRecipes::All())
            if (r.kind != orbitwing::SoundKind::Music) samples += orbitwing::SoundRecipes::Render(r).samples.size();
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

void BM_RenderMusic(benchmark::State& state, const char* name) {
    const auto* recipe = orbitwing::SoundRecipes::Find(name);
    for (auto _ : state) benchmark::DoNotOptimize(orbitwing::SoundRecipes::Render(*recipe).samples.data());
}
BENCHMARK_CAPTURE(BM_RenderMusic, bgMenu, "bgMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderMusic, bgGame, "bgGame")->Unit(benchmark::kMillisecond);

}  // namespace
