// ui-sample: the sample panel layout (assets/ui/SamplePanel) on an overlay canvas over the battle
// backdrop; clicks on "Claim" and on the list's rows are counted (drive it with --script).
// Meant for screenshots of the UI module:
//
//   orbitwing-headless --scenario ui-sample --screenshot ui.png@1.0
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/fx/SpriteRecipes.h"

namespace orbitwing {

// Setup builds the scene and subscribes the click counters, OnFrame tracks the busiest frame, and
// Report writes the totals. Clicks arrive through the buttons' own events, so nothing here polls
// for them.
class UiSampleScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 90; }

    void Setup(ScenarioContext& ctx) override {
        eng::SpriteLibrary& lib = ctx.engine.renderSystem().sprites();
        // Filled only when empty, so recipes that are already registered are not added again. It
        // comes before the first sprite is asked for by name.
        if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
        ctx.engine.clearColor = {0.01f, 0.01f, 0.04f, 1};

        eng::Node& camNode = eng::Node::Create("Main Camera");
        camNode.transform().SetPosition({0, 0, -10});
        auto& cam = camNode.AddComponent<eng::Camera>();
        cam.orthographicSize = 5;
        auto& bg = eng::Node::Create("Backdrop").AddComponent<eng::SpriteRenderer>();
        bg.SetSprite("bg_space_1");
        bg.transform().SetPosition({0, 0, 5});

        eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
        eng::Node& ui = eng::Node::Create("UI");
        ui.setLayer(5);
        ui.AddComponent<eng::UiRect>();
        auto& canvas = ui.AddComponent<eng::Canvas>();
        canvas.UpdateLayout();
        eng::Node* panel = eng::Instantiate("ui/SamplePanel", &ui);
        // Leaves before anything is subscribed or counted, so the report of a failed run shows
        // zeros for graphics and clicks.
        if (!panel) {
            ctx.Fail("the sample panel template did not load");
            return;
        }
        // A layout without this node, or without a Button on it, is not an error here: claims_
        // just stays 0. The same goes for the list below, where a missing path leaves rows empty.
        if (eng::Node* claim = panel->FindChild("Window/Claim"))
            if (auto* b = claim->GetComponent<eng::Button>()) b->onClick.Subscribe(*b, [this] { ++claims_; });
        std::vector<eng::Button*> rows;
        if (eng::Node* content = panel->FindChild("Window/List/Viewport/Content")) content->GetComponentsInChildren(rows);
        for (eng::Button* row : rows) row->onClick.Subscribe(*row, [this] { ++rowClicks_; });
        graphics_ = 0;
        std::vector<eng::Graphic*> all;
        // Searches from the panel down, so the backdrop, which is a separate node, is not part of
        // the count.
        panel->GetComponentsInChildren<eng::Graphic>(all);
        graphics_ = static_cast<int>(all.size());
    }

    void OnFrame(ScenarioContext& ctx) override {
        // Keeps the peak, so a last frame with little on screen doesn't hide what was drawn
        // before.
        drawnQuads_ = std::max(drawnQuads_, ctx.engine.renderSystem().lastFrame().quads);
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["graphics"] = graphics_;
        ctx.result["claims"] = claims_;
        ctx.result["rowClicks"] = rowClicks_;
        ctx.result["drawnQuads"] = drawnQuads_;  // 0 on the null renderer, which draws nothing
    }

private:
    int graphics_ = 0;
    int claims_ = 0;
    int rowClicks_ = 0;
    int drawnQuads_ = 0;
};

ORBITWING_SCENARIO("ui-sample", UiSampleScenario);

}  // namespace orbitwing
