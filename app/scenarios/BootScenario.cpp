// boot: the game's real start, as the desktop runs it: the "Boot" scene, the tables over frames, the
// player's data, the managers, then the first scene (the battle in tutorial mode on a first start, the
// menu otherwise). Adverts come from a local service that answers at once. The result tells where the
// start ended:
//
//   D=$(mktemp -d)
//   orbitwing-headless --scenario boot --data-dir $D --seconds 5 --expect scene=Game --expect levelMode=3
//   orbitwing-headless --scenario boot --data-dir $D --seconds 5 --set tutorialStep=1 --expect scene=Buffer
//       --expect appOpenRequested=true --expect firstView=DailyRewardView   (one line)
#include "app/scenarios/LocalAdverts.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/config/ConfigTables.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/data/PlayerDataOverrides.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/BootLoader.h"
#include "game/ui/Buffer.h"
#include "game/ui/ErrorScreen.h"
#include "game/ui/LoadScenceManager.h"
#include "game/ui/ViewIndexNames.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

class BootScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 60 * 6; }
    bool AcceptsSets() const override { return true; }

    void Setup(ScenarioContext& ctx) override {
        eng::Engine& engine = ctx.engine;
        if (!ctx.options.sets.empty()) {
            // The changes go into the stored document before the game reads it.
            ConfigTables tables;
            if (!tables.LoadAll(*engine.platform().files)) return ctx.Fail(tables.error());
            std::string error = PlayerDataOverrides::Apply(*engine.platform().prefs, tables, ctx.options.sets);
            if (!error.empty()) return ctx.Fail(error);
        }
        if (!engine.scenes().LoadNow(ScenceConfig::BOOT_SCENCE)) return ctx.Fail("the Boot scene did not load");
        boot_ = eng::World::Current().FindFirst<BootLoader>();
        if (!boot_) return ctx.Fail("the Boot scene has no BootLoader");
        adverts_ = &eng::Node::Create("LocalAdverts").AddComponent<LocalAdverts>();
        eng::KeepAcrossLoads(adverts_->node());
        if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->SetImplementation(adverts_);
        LoadScenceManager::ins().OnLoadScenceByNameComplete.Subscribe([this](const std::string& name) {
            if (name == ScenceConfig::BUFFER_SCENCE && menuFrame_ < 0) menuFrame_ = static_cast<long>(eng::Time::frameCount());
        });
    }

    void Report(ScenarioContext& ctx) override {
        if (!boot_) return;
        LoadScenceManager& scenes = LoadScenceManager::ins();
        ctx.result["scene"] = eng::SceneManager::Current().activeSceneName();
        ctx.result["loading"] = scenes.isLoading;
        ctx.result["levelMode"] = static_cast<int>(GameGlobalParam::LEVEL_MODE);
        ctx.result["appOpenRequested"] = scenes.appOpenRequests() > 0;
        ctx.result["appOpenAsked"] = adverts_ ? adverts_->appOpenAsked : 0;
        ctx.result["firstView"] = menuFrame_ >= 0 ? ViewIndexNames::NameOf(Buffer::ins().firstView) : "";
        BaseView* view = ViewManager::ins().GetCurrentView();
        ctx.result["view"] = view ? ViewIndexNames::NameOf(view->viewIndex) : "";
        ctx.result["menuFrame"] = menuFrame_;
        nlohmann::ordered_json steps = nlohmann::ordered_json::array();
        for (const BootLoader::BootStep& step : boot_->steps()) steps.push_back(step.name);
        ctx.result["bootSteps"] = steps;
        ctx.result["bootFailed"] = boot_->failed();
        ctx.result["errorShown"] = ErrorScreen::current() != nullptr;
        DataAPIController& api = DataAPIController::ins();
        nlohmann::ordered_json daily = nlohmann::ordered_json::array();
        if (api.dataModel())
            if (const auto* today = api.GetAllDailyMissionData())
                for (const auto& entry : *today) daily.push_back(entry.value.id);
        ctx.result["dailyMissions"] = daily.size();
        ctx.result["dailyMissionIds"] = daily;
        ctx.result["removeAds"] = api.dataModel() ? api.IsRemoveAds() : false;
        if (boot_->failed() && ctx.error.empty()) ctx.error = "the start stopped on the error screen";
    }

private:
    BootLoader* boot_ = nullptr;
    LocalAdverts* adverts_ = nullptr;
    long menuFrame_ = -1;  // the frame the menu scene's switch ended in, -1 before
};

ORBITWING_SCENARIO("boot", BootScenario);

}  // namespace orbitwing
