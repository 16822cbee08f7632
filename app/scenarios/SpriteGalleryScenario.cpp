// sprite-gallery: every sprite of the game's art, a page at a time, with the renderer's features (9-slice,
// flips, tints, a line, world text, the backdrop shader). Meant for screenshots:
//
//   orbitwing-headless --scenario sprite-gallery --screenshot gallery.png@0.5
#include "app/scenarios/Scenario.h"
#include "app/scenarios/SpriteGallery.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"

namespace orbitwing {

class SpriteGalleryScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 60; }

    void Setup(ScenarioContext& ctx) override { contents_ = SpriteGallery::Build(ctx.engine); }

    void OnFrame(ScenarioContext& ctx) override {
        const auto& frame = ctx.engine.renderSystem().lastFrame();
        drawnQuads_ = std::max(drawnQuads_, frame.quads);
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["sprites"] = static_cast<int>(contents_.sprites.size());
        ctx.result["pages"] = contents_.pages;
        ctx.result["renderers"] = contents_.renderers;
        ctx.result["drawnQuads"] = drawnQuads_;  // 0 on the null renderer, which draws nothing
    }

private:
    SpriteGallery::Contents contents_;
    int drawnQuads_ = 0;
};

ORBITWING_SCENARIO("sprite-gallery", SpriteGalleryScenario);

}  // namespace orbitwing
