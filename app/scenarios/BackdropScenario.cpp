// backdrop: the scrolling backdrop as a battle shows it: two seconds of fly-in speed, then the slow
// cruise with planets and stations drifting down. Meant for screenshots and a look at the fades:
//
//   orbitwing-headless --scenario backdrop --seconds 30 --screenshot bg.png@20
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/fx/SpriteRecipes.h"
#include "game/map/BGScroller.h"

namespace orbitwing {

class BackdropScenario final : public Scenario {
public:
    // 1800 frames, which is 30 seconds of play when each frame steps 1/60 s.
    long DefaultFrames() const override { return 60 * 30; }

    void Setup(ScenarioContext& ctx) override {
        eng::SpriteLibrary& lib = ctx.engine.renderSystem().sprites();
        // Fills the catalogue only when it is empty, so recipes already registered are not
        // registered a second time.
        if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
        eng::Node& cam = eng::Node::Create("Main Camera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        eng::Node* node = eng::Instantiate("Map/BGScroller");
        scroller_ = node ? node->GetComponent<BGScroller>() : nullptr;
        if (!scroller_) return ctx.Fail("the backdrop template did not build");
        scroller_->SetBehavior(ScrollerMode::INGAME);
        scroller_->SetFastSpeed();
        // The handler counts calls and ignores the amount passed to it.
        scroller_->OnScrollAmount.Subscribe(*node, [this](float) { ++notices_; });
    }

    void OnFrame(ScenarioContext&) override {
        // Setup leaves the pointer null when the template did not build, so there is nothing to
        // drive or measure.
        if (!scroller_) return;
        // The flag makes the switch happen once, on the first frame whose engine time has reached
        // 2 seconds.
        if (!slowed_ && eng::Time::time() >= 2.0) {
            scroller_->SetSlowSpeed();
            slowed_ = true;
        }
        // Null entries and inactive nodes in the list are passed over; only the highest count of
        // the run is kept.
        int live = 0;
        for (const auto& item : scroller_->itemManager->bigObj().list())
            if (item && item->node().activeSelf()) ++live;
        mostItems_ = std::max(mostItems_, live);
    }

    void Report(ScenarioContext& ctx) override {
        if (!scroller_) return;
        // Takes a fixed offset off the raw distance, 100 times the two lengths together: lengths
        // of 10 and 2 would take off 1200.
        ctx.result["travelled"] = scroller_->travelDistance - (double{scroller_->bgLength} + scroller_->lerpLength) * 100;
        ctx.result["texIndex"] = scroller_->texIndex;
        ctx.result["mostItems"] = mostItems_;
        ctx.result["scrollNotices"] = notices_;
    }

private:
    BGScroller* scroller_ = nullptr;
    bool slowed_ = false;
    int mostItems_ = 0;
    long notices_ = 0;
};

ORBITWING_SCENARIO("backdrop", BackdropScenario);

}  // namespace orbitwing
