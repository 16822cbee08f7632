// The UI's per-frame work on a menu-sized canvas: bringing every rectangle in step and hit-testing a
// press, with a shop list of 60 rows (icon, two labels, a button) in a scroll view and 30 closed panels.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRect.h"

namespace {

// Creates a named child of parent with a UiRect and returns that rect; callers go through node()
// to add further components or children.
eng::UiRect& Rect(const std::string& name, eng::Node& parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::Node& n = eng::Node::Create(name, &parent);
    auto& r = n.AddComponent<eng::UiRect>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return r;
}

// Builds the whole menu once and lays it out, so the benchmarks start from a settled canvas. The
// host member keeps the engine alive for as long as the canvas is used.
struct MenuCanvas {
    eng::test::Host host;
    eng::Canvas* canvas = nullptr;
    MenuCanvas() {
        eng::Node& root = eng::Node::Create("UI");
        root.AddComponent<eng::UiRect>();
        canvas = &root.AddComponent<eng::Canvas>();
        // Each panel is a rect with ten image parts, so the closed panels add 30 x 11 = 330 rects
        // to the tree. Only the panel itself is switched off; its parts are inactive through their
        // parent.
        for (int p = 0; p < 30; ++p) {
            eng::UiRect& panel = Rect("Closed" + std::to_string(p), root, {0, 0}, {1080, 1920});
            for (int i = 0; i < 10; ++i) Rect("Part", panel.node(), {0, i * 50.0f}, {200, 40}).node().AddComponent<eng::UiImage>();
            panel.node().SetActive(false);
        }
        eng::UiRect& view = Rect("Viewport", root, {0, 0}, {1000, 1400});
        view.node().AddComponent<eng::RectMask>();
        eng::UiRect& content = Rect("Content", view.node(), {0, 0}, {1000, 100});
        auto& list = content.node().AddComponent<eng::ListLayout>();
        list.fitContent = true;
        list.spacing = 10;
        // Every row is created at the same position and left for the list to place. The 60 rows of
        // 160 with 59 gaps of 10 need 10,190 units against a viewport of 1,400, so most of them
        // lie outside the mask.
        for (int i = 0; i < 60; ++i) {
            eng::UiRect& row = Rect("Row", content.node(), {0, 0}, {1000, 160});
            row.node().AddComponent<eng::UiImage>();
            Rect("Icon", row.node(), {-400, 0}, {120, 120}).node().AddComponent<eng::UiImage>();
            Rect("Name", row.node(), {-100, 30}, {400, 60}).node().AddComponent<eng::Text>().text = "Rocket booster";
            Rect("Price", row.node(), {-100, -30}, {400, 60}).node().AddComponent<eng::Text>().text = "1,200";
            eng::UiRect& buy = Rect("Buy", row.node(), {350, 0}, {220, 110});
            buy.node().AddComponent<eng::UiImage>();
            buy.node().AddComponent<eng::Button>();
        }
        // The list places its rows first, so the layout pass that follows works from their final
        // positions.
        list.Rebuild();
        canvas->UpdateLayout();
    }
};

// Nothing changes between iterations, so this is the cost of a pass over an already settled
// canvas, not of a first layout.
void BM_CanvasLayoutPass(benchmark::State& state) {
    MenuCanvas menu;
    long allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter::Start();
        menu.canvas->UpdateLayout();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CanvasLayoutPass)->Unit(benchmark::kMicrosecond);

// The raycast takes only a point and is not handed the canvas, so menu has to stay alive through
// the loop although nothing reads it.
void BM_HitTestPress(benchmark::State& state) {
    MenuCanvas menu;
    for (auto _ : state) benchmark::DoNotOptimize(eng::UiRaycaster::Raycast({540, 700}));
}
BENCHMARK(BM_HitTestPress)->Unit(benchmark::kMicrosecond);

}  // namespace
