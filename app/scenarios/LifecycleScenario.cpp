// lifecycle: one battle from the real start to its result view. The game boots as the desktop does,
// goes straight into the chosen level, and the battle runs until the win or lose view shows. The
// level's waves can be replaced by test waves, and hazards can be put on the ship to lose lives:
//
//   orbitwing-headless --scenario lifecycle --level 1 --waves timed:5,timed:5 --seed 1
//       --data-dir $(mktemp -d) --expect view=WinView --expect data.currentLevel=2     (one line)
//   ... --hazards every:2 --expect view=LoseView
//
// Options: --level N (1), --difficulty D (1..3, 1), --waves timed:T[,timed:T...] (waves that end T s
// after they start), --hazards every:S (a hazard on the ship every S s). The result holds the view
// shown (`view`), the stored player document (`data`), the lives and the battle's figures (`outcome`,
// `clearSeconds`, `livesLost`: the hits the ship took, `gold`).
//
// play: the same battle with the level's own waves only, for up to 15 minutes of game time (fly it
// with --autopilot); it also prints the outcome, the clear time, the lives lost, the battle's gold and
// the score, and reports how fast the run went (`timing`, wall-clock seconds read by the runner, never
// by the game):
//   bootSeconds        from the runner's start to the first frame: the engine made, the Boot scene in
//   loadSeconds        from the first frame to the battle scene in: the boot's set-up and the loads
//   battleSeconds      from the battle scene in to the result view shown
//   battleGameSeconds  the game time the battle took over the same span (frames x frame time)
//   realtimeRatio      battleGameSeconds / battleSeconds: how many times faster than real time it ran
// Everything else in the result is the same on every run of the same command; the `timing` fields
// are the only ones that differ from run to run. The balance scenario plays level after level the
// same way (LevelRun).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenarios/HazardSpawner.h"
#include "app/scenarios/LevelChoice.h"
#include "app/scenarios/LevelRun.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/prefs/IPrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataModel.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerMaster.h"
#include "game/wave/Wave.h"
#include "tests/game/wave/W_Timed.h"

namespace orbitwing {

namespace {

// A positive number of seconds, or false.
bool ReadSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(v > 0) || v > 3600) return false;
    out = static_cast<float>(v);
    return true;
}

// "timed:5,timed:5" into the seconds of each test wave; the fault, or empty.
std::string ParseWaves(const std::string& text, std::vector<float>& out) {
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(from, comma - from);
        float seconds = 0;
        if (item.rfind("timed:", 0) != 0 || !ReadSeconds(item.substr(6), seconds))
            return "--waves wants timed:SECONDS[,timed:SECONDS...], got '" + item + "'";
        out.push_back(seconds);
        from = comma + 1;
    }
    return {};
}

}  // namespace

class LifecycleScenario : public Scenario {
public:
    long DefaultFrames() const override { return 60 * 120; }
    bool AcceptsOption(const std::string& name) const override {
        return name == "level" || name == "difficulty" || (!playsTheLevel_ && (name == "waves" || name == "hazards"));
    }

    void Setup(ScenarioContext& ctx) override {
        const RunOptions& o = ctx.options;
        std::string fault = choice_.Parse(o.Option("level"), o.Option("difficulty"));
        if (fault.empty()) fault = choice_.Check(ctx.engine);
        if (fault.empty() && !o.Option("waves").empty()) fault = ParseWaves(o.Option("waves"), waves_);
        const std::string hazards = o.Option("hazards");
        if (fault.empty() && !hazards.empty() && (hazards.rfind("every:", 0) != 0 || !ReadSeconds(hazards.substr(6), hazardEvery_)))
            fault = "--hazards wants every:SECONDS, got '" + hazards + "'";
        if (!fault.empty()) return ctx.Fail(fault);
        test::JoinTimedWave();
        choice_.Apply();
        fault = run_.Boot(ctx.engine, ctx.options.seed, [this] { OnBattleScene(); });
        if (!fault.empty()) return ctx.Fail(fault);
        bootWall_ = ctx.WallSeconds();
    }

    void OnFrame(ScenarioContext& ctx) override {
        // The battle is timed from the end of the frame that brought its scene in (that frame's
        // activation of the scene is loading).
        if (battleStartWall_ < 0 && eng::SceneManager::Current().activeSceneName() == ScenceConfig::GAME_SCENCE) {
            battleStartWall_ = ctx.WallSeconds();
            battleStartGame_ = ctx.engine.time().unscaled();
        }
        if (!LevelRun::ResultShown()) return;
        if (resultFrame_ < 0) {
            resultFrame_ = static_cast<long>(eng::Time::frameCount());
            resultWall_ = ctx.WallSeconds();
            resultGame_ = ctx.engine.time().unscaled();
        }
        ctx.finished = true;
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["scene"] = eng::SceneManager::Current().activeSceneName();
        ctx.result["view"] = LevelRun::ViewName();
        ctx.result["level"] = GameGlobalParam::LEVEL_ID();
        ctx.result["difficulty"] = static_cast<int>(GameGlobalParam::DIFFICULTY);
        ctx.result["battle"] = battleSeen_;
        ctx.result["resultFrame"] = resultFrame_;
        if (LevelManager* lm = LevelManager::instanceOrNull()) {
            ctx.result["waves"] = lm->norm.waves.size();
            ctx.result["wavesPassed"] = lm->norm.index;
            ctx.result["isWin"] = lm->isWin;
            ctx.result["playTime"] = lm->norm.playTime;
        }
        if (PlayerMaster* player = PlayerMaster::instanceOrNull()) {
            ctx.result["life"] = player->stat.Life();
            ctx.result["usedLife"] = player->stat.UsedLife();
            ctx.result["score"] = player->stat.Score();
        }
        ctx.result["hazards"] = spawner_ ? spawner_->spawned : 0;
        ReportFigures(ctx);
        const std::string stored = ctx.engine.platform().prefs->GetString(DataModel::kDataKey).value_or("");
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(stored, nullptr, false);
        ctx.result["data"] = data.is_discarded() ? nlohmann::ordered_json::object() : data;
    }

protected:
    bool playsTheLevel_ = false;  // the level's own waves only, and its figures printed

private:
    // The battle's figures as a player would tell them: clear time, lives lost, gold and score (printed,
    // with the run's speed, when the level's own waves were played).
    void ReportFigures(ScenarioContext& ctx) {
        if (!LevelManager::instanceOrNull() || !PlayerMaster::instanceOrNull()) return;
        const LevelFigures f = LevelRun::Figures(resultFrame_ >= 0);
        ctx.result["outcome"] = f.outcome;
        ctx.result["clearSeconds"] = f.clearSeconds;
        ctx.result["livesLost"] = f.livesLost;
        ctx.result["gold"] = f.gold;
        if (!playsTheLevel_) return;
        std::printf("%s\n", f.Line().c_str());
        ReportTiming(ctx);
    }

    // How fast the run went, in wall-clock seconds; an unfinished battle is timed to the last frame.
    void ReportTiming(ScenarioContext& ctx) {
        if (battleStartWall_ < 0) return;
        const double endWall = resultWall_ >= 0 ? resultWall_ : ctx.WallSeconds();
        const double endGame = resultWall_ >= 0 ? resultGame_ : ctx.engine.time().unscaled();
        const double wall = std::max(endWall - battleStartWall_, 1e-9);
        const double game = endGame - battleStartGame_;
        const double ratio = game / wall;
        auto number = [](double v, int decimals) {
            return nlohmann::ordered_json::parse(eng::text::FormatFixed(v, decimals));
        };
        nlohmann::ordered_json timing;
        timing["bootSeconds"] = number(bootWall_, 4);
        timing["loadSeconds"] = number(battleStartWall_ - bootWall_, 4);
        timing["battleSeconds"] = number(wall, 4);
        timing["battleGameSeconds"] = number(game, 3);
        timing["realtimeRatio"] = number(ratio, 1);
        ctx.result["timing"] = timing;
        std::printf("battle: %s s of game in %s s of wall time, %s x real time (start-up %s s before it)\n",
                    eng::text::FormatFixed(game, 1).c_str(), eng::text::FormatFixed(wall, 3).c_str(),
                    eng::text::FormatFixed(ratio, 0).c_str(), eng::text::FormatFixed(battleStartWall_, 3).c_str());
    }

    // The battle scene is in: its waves replaced when asked, and the hazards set going.
    void OnBattleScene() {
        LevelManager* lm = LevelManager::instanceOrNull();
        if (!lm) return;
        battleSeen_ = true;
        if (!waves_.empty()) {
            for (eng::Ref<Wave>& w : lm->norm.waves)
                if (w) eng::Destroy(w->node());
            lm->norm.waves.clear();
            for (size_t i = 0; i < waves_.size(); ++i) {
                Wave_Data d;
                d.type = test::kTimedWave;
                d.finishFollowTime = waves_[i];
                d.name = "timed_" + std::to_string(i + 1);
                if (Wave* wave = Wave::Build(d, &lm->node())) lm->norm.waves.emplace_back(wave);
            }
        }
        if (hazardEvery_ > 0) {
            spawner_ = &eng::Node::Create("HazardSpawner").AddComponent<HazardSpawner>();
            spawner_->every = hazardEvery_;
        }
    }

    LevelChoice choice_;
    std::vector<float> waves_;
    float hazardEvery_ = 0;
    LevelRun run_;
    eng::Ref<HazardSpawner> spawner_;
    bool battleSeen_ = false;
    long resultFrame_ = -1;
    // Wall-clock seconds since the runner's start (-1: not yet) and game seconds, for `timing`.
    double bootWall_ = -1, battleStartWall_ = -1, resultWall_ = -1;
    double battleStartGame_ = 0, resultGame_ = 0;
};

// A level as the game plays it, with its own waves (fly it with --autopilot), and its figures printed.
class PlayScenario final : public LifecycleScenario {
public:
    PlayScenario() { playsTheLevel_ = true; }
    long DefaultFrames() const override { return 60 * 900; }
};

ORBITWING_SCENARIO("lifecycle", LifecycleScenario);
ORBITWING_SCENARIO("play", PlayScenario);

}  // namespace orbitwing
