// How long the game's art takes to draw: every recipe from scratch, and the heaviest groups alone.
#include <benchmark/benchmark.h>

#include "engine/gfx/PngWriter.h"
#include "engine/gfx/SpriteCatalogue.h"
#include "game/fx/BackdropArt.h"
#include "game/fx/BossArt.h"
#include "game/fx/SpriteRecipes.h"

namespace {

// The catalogue is built anew in each iteration so that no drawn sprite is reused; registering the
// recipes and destroying the catalogue are therefore timed too.
void BM_RenderEveryRecipe(benchmark::State& state) {
    for (auto _ : state) {
        eng::SpriteCatalogue catalogue;
        orbitwing::SpriteRecipes::RegisterAll(catalogue);
        catalogue.RenderAll();
        benchmark::DoNotOptimize(catalogue.Get("ship_1"));
    }
}
BENCHMARK(BM_RenderEveryRecipe)->Unit(benchmark::kMillisecond);

void BM_RenderBackdrop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(orbitwing::BackdropArt::Space(1));
}
BENCHMARK(BM_RenderBackdrop)->Unit(benchmark::kMillisecond);

// The argument is passed on as the boss id, so ids 1 and 10 are reported as separate results.
void BM_RenderBoss(benchmark::State& state) {
    int id = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(orbitwing::BossArt::Boss(id));
}
BENCHMARK(BM_RenderBoss)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The backdrop is drawn once, before the loop, so only the encoding is timed.
void BM_EncodePng(benchmark::State& state) {
    eng::Image bg = orbitwing::BackdropArt::Space(2).image;
    for (auto _ : state) benchmark::DoNotOptimize(eng::PngWriter::Encode(bg));
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
