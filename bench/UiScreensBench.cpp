// A view switch and a dialog open on the real UI canvas, as the menus do them: the request, then the
// frames (layout and drawing through a recording renderer) until the entrance has ended, with the
// authored fades cut to nothing so the figure is the work, not the waiting. Allocations are counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/core/RewardParam.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SpriteRecipes.h"
#include "game/ui/DialogManager.h"
#include "game/ui/RewardDialogParam.h"
#include "game/ui/UiPanels.h"
#include "game/ui/ViewManager.h"
#include "tests/engine/render/RecordingBackend.h"

namespace {

using namespace orbitwing;

struct MenuWorld {
    eng::test::RecordingHost host{{540, 960}};
    MenuWorld() {
        eng::SpriteLibrary& lib = host.engine().renderSystem().sprites();
        if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
        ConfigManager::ins().LoadAll(*host.engine().platform().files);
        DataAPIController::ins().InitData({});
        eng::Node* ui = UiPanels::BuildAndInit();
        std::vector<BaseViewAnimation*> fades;
        if (ui) ui->GetComponentsInChildren(fades, true);
        for (BaseViewAnimation* f : fades) f->fadeInTime = f->fadeOutTIme = 0;
        ViewManager::ins().SwitchView(ViewIndex::EmptyView);
        Settle();
    }
    // Frames until nothing is switching or fading; how many it took.
    int Settle() {
        int frames = 0;
        do {
            host.Frame();
            ++frames;
        } while ((ViewManager::ins().IsSwitching() || Fading()) && frames < 600);
        return frames;
    }
    bool Fading() {
        for (auto& [index, d] : DialogManager::ins().dicDialog)
            if (d && d->dialogAnimation && d->dialogAnimation->IsAnimating()) return true;
        return false;
    }
};

void BM_ViewSwitch(benchmark::State& state) {
    MenuWorld w;
    long allocations = 0, frames = 0;
    bool settings = true;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        ViewManager::ins().SwitchView(settings ? ViewIndex::SettingView : ViewIndex::TransitionView);
        frames += w.Settle();
        allocations += bench::AllocationCounter::Stop();
        settings = !settings;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs_per_switch"] = static_cast<double>(allocations) / n;
    state.counters["frames_per_switch"] = static_cast<double>(frames) / n;
}
BENCHMARK(BM_ViewSwitch)->Unit(benchmark::kMicrosecond);

void BM_RewardDialogOpen(benchmark::State& state) {
    MenuWorld w;
    auto param = std::make_shared<RewardDialogParam>();
    for (int i = 0; i < 8; ++i) param->rewardParams.push_back({i % 2 ? RewardType::CRYSTAL : RewardType::GOLD, 0, 100 * (i + 1)});
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        DialogManager::ins().ShowDialog(DialogIndex::REWARD, param);
        frames += w.Settle();
        allocations += bench::AllocationCounter::Stop();
        state.PauseTiming();
        DialogManager::ins().HideDialog(DialogIndex::REWARD);
        w.Settle();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs_per_open"] = static_cast<double>(allocations) / n;
    state.counters["frames_per_open"] = static_cast<double>(frames) / n;
}
BENCHMARK(BM_RewardDialogOpen)->Unit(benchmark::kMicrosecond);

// One frame of an open settings view: the steady cost a menu pays while nothing changes.
void BM_SettingViewFrame(benchmark::State& state) {
    MenuWorld w;
    ViewManager::ins().SwitchView(ViewIndex::SettingView);
    w.Settle();
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        w.host.Frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SettingViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
