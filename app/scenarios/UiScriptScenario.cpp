// ui-script: the menus' UI canvas over the space backdrop, driven by a UI script (--script FILE, the
// format is in the README), with the player's data, the sound manager and a local advert service.
// With --out DIR each "shot NAME" of the script writes DIR/NAME.png.
//
//   orbitwing-headless --scenario ui-script --script testdata/ui/dialogs.txt --out shots --expect failed=0
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScreenshotTaker.h"
#include "app/scenarios/LocalAdverts.h"
#include "app/scenarios/Scenario.h"
#include "app/scenarios/UiScript.h"
#include "engine/app/Engine.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"
#include "game/data/PlayerDataOverrides.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/UiPanels.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

// Setup parses the script, loads tables and player data, builds the UI canvas and installs the
// frame hooks; OnFrame then calls the script's Step once a frame until it reports the end. A
// screenshot is a handshake through pending_: the shot hook stores a path there, the Render hook
// writes the picture and clears it, and shotDone takes the empty string as finished. Report merges
// the script's figures with the counters kept here.
class UiScriptScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 60 * 60 * 10; }  // the script ends the run
    bool AcceptsSets() const override { return true; }
    bool ReadsScript() const override { return true; }
    bool DrawsIntoOut() const override { return true; }

    // Each failure returns early and leaves script_ or ui_ unset, which OnFrame checks before it
    // touches either.
    void Setup(ScenarioContext& ctx) override {
        if (ctx.options.script.empty()) return ctx.Fail("ui-script needs --script FILE");
        std::ifstream in(ctx.options.script);
        if (!in) return ctx.Fail("cannot read the UI script " + ctx.options.script);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        script_ = UiScript::Parse(text.str(), error);
        if (!script_) return ctx.Fail("UI script " + ctx.options.script + ", " + error);

        eng::Engine& engine = ctx.engine;
        eng::SpriteLibrary& lib = engine.renderSystem().sprites();
        // Registers the recipes only into an empty catalogue, so sprites already there are not
        // registered a second time.
        if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
        ConfigManager& config = ConfigManager::ins();
        if (!config.LoadAll(*engine.platform().files)) return ctx.Fail(config.error());
        // The overrides are applied to the preferences before InitData below sets up the player
        // data. Apply returns an empty string on success.
        if (!ctx.options.sets.empty()) {
            error = PlayerDataOverrides::Apply(*engine.platform().prefs, config, ctx.options.sets);
            if (!error.empty()) return ctx.Fail(error);
        }
        DataAPIController::ins().InitData({});
        SFXManager::ins().Setup();
        OrvoSDK& sdk = eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
        adverts_ = &eng::Node::Create("LocalAdverts").AddComponent<LocalAdverts>();
        sdk.SetImplementation(adverts_);
        // A request for the menu scene is only counted here, and the count is reported as
        // menuLoads.
        ConfirmDialogUltis::loadMenuScene = [this] { ++menuLoads_; };

        engine.clearColor = {0.01f, 0.01f, 0.04f, 1};
        eng::Node& camNode = eng::Node::Create("Main Camera");
        camNode.transform().SetPosition({0, 0, -10});
        camNode.AddComponent<eng::Camera>().orthographicSize = 5;
        auto& bg = eng::Node::Create("Backdrop").AddComponent<eng::SpriteRenderer>();
        bg.SetSprite("bg_space_2");
        bg.transform().SetPosition({0, 0, 5});

        ui_ = UiPanels::BuildAndInit();
        if (!ui_) return ctx.Fail("the UI canvas did not load");
        ViewManager::ins().SwitchView(ViewIndex::EmptyView);
        // The cast gives null when the platform's input is of another kind; the press, release and
        // key hooks then do nothing.
        input_ = dynamic_cast<eng::ScriptedInput*>(engine.platform().input.get());

        if (!ctx.options.outDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(ctx.options.outDir, ec);
            // Rendering is switched on only for frames with a screenshot pending, so the others
            // skip its cost. Without an output directory neither hook is installed and this switch
            // is left alone.
            engine.AddFrameHook(eng::FramePhase::BeforeRender, [this, &engine] { engine.renderSystem().SetEnabled(!pending_.empty()); });
            engine.AddFrameHook(eng::FramePhase::Render, [this, &engine] { TakeShot(engine); });
        }
        outDir_ = ctx.options.outDir;
    }

    void OnFrame(ScenarioContext& ctx) override {
        // adverts_ is set in Setup before ui_, so a non-null ui_ also means adverts_ can be
        // dereferenced below.
        if (!script_ || !ui_ || ctx.finished) return;
        UiScript::Hooks hooks;
        hooks.press = [this](eng::Vec2 at) { if (input_) input_->TouchBegin(0, at); };
        hooks.release = [this] { if (input_) input_->TouchEnd(0); };
        hooks.key = [this](eng::Key k, bool down) {
            if (!input_) return;
            if (down) input_->KeyDown(k);
            else input_->KeyUp(k);
        };
        // Without an output directory the request is counted and refused, so nothing becomes
        // pending. Otherwise directory "shots" and name "menu" give shots/menu.png.
        hooks.shot = [this](const std::string& name) {
            if (outDir_.empty()) {
                ++shotsSkipped_;
                return false;
            }
            pending_ = (std::filesystem::path(outDir_) / (name + ".png")).string();
            return true;
        };
        hooks.shotDone = [this] { return pending_.empty(); };
        // The run ends once every command has run, whether or not checks failed; Report turns
        // failures into the run's error.
        if (script_->Step(*ui_, *adverts_, hooks)) ctx.finished = true;
    }

    void Report(ScenarioContext& ctx) override {
        if (script_) script_->Report(ctx.result);
        ctx.result["panelShots"] = shots_;
        ctx.result["shotsSkipped"] = shotsSkipped_;
        ctx.result["videos"] = adverts_ ? adverts_->videosShown : 0;
        ctx.result["menuLoads"] = menuLoads_;
        // An error set earlier is kept, since it tells more than the general message about failed
        // checks.
        if (script_ && script_->failed() > 0 && ctx.error.empty()) ctx.error = "the UI script has failed checks";
    }

private:
    // Runs in every Render phase and returns at once unless a path is pending.
    void TakeShot(eng::Engine& engine) {
        if (pending_.empty()) return;
        ScreenshotTaker::Shot shot;
        shot.path = pending_;
        eng::IRenderBackend& backend = *engine.platform().render;
        std::vector<uint8_t> rgba;
        eng::Vec2i size;
        // When the pixels cannot be read, the shot keeps its default figures and saving is still
        // tried.
        if (backend.ReadPixels(rgba, size)) ScreenshotTaker::Measure(rgba, size.x, size.y, shot);
        shot.written = backend.SaveScreenshot(shot.path);
        nlohmann::ordered_json j;
        j["file"] = shot.path;
        j["written"] = shot.written;
        // Formatting to three decimals and parsing back keeps a JSON number rather than a string:
        // 0.12345 becomes 0.123.
        j["coverage"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(shot.coverage, 3));
        j["colours"] = shot.colours;
        shots_.push_back(std::move(j));
        // Cleared even when saving failed, so shotDone turns true and the script does not wait
        // forever; the failure shows as "written": false.
        pending_.clear();
    }

    std::optional<UiScript> script_;
    eng::Node* ui_ = nullptr;
    LocalAdverts* adverts_ = nullptr;
    eng::ScriptedInput* input_ = nullptr;
    std::string outDir_;
    std::string pending_;  // the screenshot asked for, until it is written
    nlohmann::ordered_json shots_ = nlohmann::ordered_json::array();
    int shotsSkipped_ = 0;
    int menuLoads_ = 0;
};

ORBITWING_SCENARIO("ui-script", UiScriptScenario);

}  // namespace orbitwing
