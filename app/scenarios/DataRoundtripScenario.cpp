// data-roundtrip: one start of the game's data layer. Loads the tables, applies any --set to the stored
// player document, loads it (or creates a new player) as the boot does, and reports what the start
// found: a new player, a daily reset, a restarted login calendar, and the main figures. The document
// stays in the preference store (--data-dir), so a second run on a later --now sees the day change.
//
//   orbitwing-headless --scenario data-roundtrip --data-dir D --now 2026-12-17T10:00:00+07:00
//   orbitwing-headless --scenario data-roundtrip --data-dir D --now 2026-12-18T10:00:00+07:00 --expect dailyReset=true
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"
#include "game/data/PlayerDataOverrides.h"

namespace orbitwing {

namespace {

const char* OutcomeName(DataModel::LoadOutcome outcome) {
    switch (outcome) {
        case DataModel::LoadOutcome::None: return "none";
        case DataModel::LoadOutcome::Loaded: return "loaded";
        case DataModel::LoadOutcome::Created: return "created";
        case DataModel::LoadOutcome::RestoredFromBackup: return "restored";
        case DataModel::LoadOutcome::StartedOver: return "startedOver";
    }
    return "?";
}

}  // namespace

class DataRoundtripScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 1; }
    bool AcceptsSets() const override { return true; }

    void Setup(ScenarioContext& ctx) override {
        ConfigManager& config = ConfigManager::ins();
        if (!config.LoadAll(*ctx.engine.platform().files)) return ctx.Fail(config.error());
        if (!ctx.options.sets.empty()) {
            std::string error = PlayerDataOverrides::Apply(*ctx.engine.platform().prefs, config, ctx.options.sets);
            if (!error.empty()) return ctx.Fail(error);
        }
        DataAPIController::ins().InitData({});
    }

    void Report(ScenarioContext& ctx) override {
        DataModel* model = DataAPIController::ins().dataModel();
        if (!model) return;
        PlayerData& data = model->playerData;
        int unlocked = 0;
        for (const auto& ship : data.ships) unlocked += ship.value.isUnlock ? 1 : 0;
        auto& r = ctx.result;
        r["outcome"] = OutcomeName(model->loadOutcome());
        r["created"] = model->loadOutcome() == DataModel::LoadOutcome::Created;
        r["dailyReset"] = model->wasNewDay();
        r["calendarReset"] = model->wasCalendarReset();
        r["lastLoginDate"] = data.login.lastLoginDate.ToIso8601();
        r["currentReward"] = data.login.currentReward;
        r["isTodayRewarded"] = data.login.isTodayRewarded;
        r["dailyMissions"] = data.dailyMissions.size();
        r["gold"] = data.gold;
        r["crystal"] = data.crystal;
        r["currentLevel"] = data.currentLevel;
        r["shipsUnlocked"] = unlocked;
        r["tutorialStep"] = data.tutorialStep;
        r["bytes"] = DataModel::ToText(data).size();
    }
};

ORBITWING_SCENARIO("data-roundtrip", DataRoundtripScenario);

}  // namespace orbitwing
