// fx-gallery: the battle's effects on one screen (ships changing form, ducks, the laser, an electric link,
// explosions and the pooled effects, the shield), with text in both languages and a button. Meant for
// screenshots:
//
//   orbitwing-headless --scenario fx-gallery --screenshot fx.png@1.0
#include <algorithm>

#include "app/scenarios/FxGallery.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/render/RenderSystem.h"

namespace orbitwing {

class FxGalleryScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 90; }

    void Setup(ScenarioContext& ctx) override { contents_ = FxGallery::Build(ctx.engine); }

    void OnFrame(ScenarioContext& ctx) override {
        const auto& frame = ctx.engine.renderSystem().lastFrame();
        drawnQuads_ = std::max(drawnQuads_, frame.quads);
        particles_ = std::max(particles_, ctx.engine.particles().particleCount());
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["effects"] = contents_.effects;
        ctx.result["skeletons"] = contents_.skeletons;
        ctx.result["lasers"] = contents_.lasers;
        ctx.result["texts"] = contents_.texts;
        ctx.result["button"] = contents_.button != nullptr;
        ctx.result["mostParticles"] = particles_;  // live at once, headless or not
        ctx.result["drawnQuads"] = drawnQuads_;   // 0 on the null renderer, which draws nothing
    }

private:
    FxGallery::Contents contents_;
    int drawnQuads_ = 0;
    int particles_ = 0;
};

ORBITWING_SCENARIO("fx-gallery", FxGalleryScenario);

}  // namespace orbitwing
