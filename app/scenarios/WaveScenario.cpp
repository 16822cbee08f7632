// wave and wave-soak: waves played on their own, outside any level, with the game's tables, enemy
// templates, pickups and effects under the battle camera.
//
//   orbitwing-headless --scenario wave --wave co_row --kill-every 0.5
//       plays one wave file through the wave tester (set up, spawn after 1 s, start 1 s later)
//   orbitwing-headless --scenario wave-soak --all-waves --kill-every 0.5 --seed 3 --expect failed=0
//       plays every wave of the wave table in row order the way a level mode does (set up, spawn,
//       2 s, start, poll), one after another
// Every --kill-every seconds of play the first live enemy of the wave is killed outright. The result
// lists each wave with its kind, the enemies it spawned and the seconds from its start to its end; the
// tester also counts the heap allocations from its start to its end ("allocationsWhilePlaying", -1
// without the counting allocator; the kills of --kill-every allocate a list each, so measure with 0).
// A wave whose kind has no behaviour yet is skipped; one that fails to load, or is not over within
// --timeout seconds (default 120) of its start, counts as failed.
#include <optional>
#include <string>
#include <vector>

#include "app/scenarios/AllocationCount.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"
#include "game/data/DataAPIController.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyEgg.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/player/LocalPool.h"
#include "game/wave/Wave.h"
#include "game/wave/WaveTester.h"

namespace orbitwing {

namespace {

// What one wave did.
struct WaveOutcome {
    std::string name;
    int kind = -1;
    int spawned = 0;     // enemies it made
    double overAfter = -1;  // seconds from its start to its end; -1 when it never ended
    std::string status;  // "over", "skipped", "failed"
};

// The battle's surroundings without a level: tables, data, sprites, sounds, camera and pools.
bool BuildField(eng::Engine& engine, std::string& error) {
    ConfigManager& config = ConfigManager::ins();
    if (!config.LoadAll(*engine.platform().files)) {
        error = config.error();
        return false;
    }
    DataAPIController::ins().InitData({});
    eng::SpriteLibrary& sprites = engine.renderSystem().sprites();
    if (sprites.catalogue().Size() == 0) SpriteRecipes::RegisterAll(sprites.catalogue());
    SFXManager::ins();
    eng::Node& cam = eng::Node::Create("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().orthographicSize = 5;
    cam.AddComponent<QCameraExt>();
    eng::Node::Create("LocalPool").AddComponent<LocalPool>();
    return true;
}

// Kills the first live enemy of the wave outright; false when none is left.
bool KillOne(Wave& wave) {
    for (EnemyBase* enemy : wave.GetAllEnemies()) {
        if (enemy->isDeath || !enemy->node().activeInHierarchy()) continue;
        // A broken egg stays alive for its wave until its hatchling dies: the hatchling is the target.
        if (auto* egg = dynamic_cast<EnemyEgg*>(enemy); egg && egg->currentState == &egg->waitForSpawnDead) {
            if (!egg->spawnEnemy || egg->spawnEnemy->isDeath) continue;
            enemy = egg->spawnEnemy.get();
        }
        enemy->OnDamage(DamageInfor{enemy->hp > 0 ? enemy->hp : 1});
        return true;
    }
    return false;
}

// A non-negative number of seconds from an option; fails the run otherwise.
bool ReadSeconds(ScenarioContext& ctx, const char* name, double fallback, double& out) {
    const std::string text = ctx.options.Option(name);
    if (text.empty()) {
        out = fallback;
        return true;
    }
    const std::optional<double> v = eng::text::ParseDouble(text);
    if (!v || *v < 0) {
        ctx.Fail(std::string("--") + name + " takes a number of seconds, got " + text);
        return false;
    }
    out = *v;
    return true;
}

nlohmann::ordered_json Report(const WaveOutcome& w) {
    nlohmann::ordered_json j;
    j["wave"] = w.name;
    j["kind"] = w.kind;
    j["spawned"] = w.spawned;
    j["overAfter"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(w.overAfter, 2));
    j["status"] = w.status;
    return j;
}

// Plays waves one after another as a level mode does, killing one enemy every killEvery seconds.
class SoakDriver : public eng::Behaviour {
public:
    std::vector<std::string> templates;  // the wave files to play, in order
    double killEvery = 0.5;
    double timeout = 120;
    std::vector<WaveOutcome> outcomes;
    bool done = false;

    void OnStart() override { StartRoutine(PlayAll()); }

private:
    eng::Routine PlayAll() {
        for (const std::string& name : templates) co_await PlayOne(name);
        done = true;
    }

    eng::Routine PlayOne(std::string name) {
        outcomes.push_back({name, -1, 0, -1, "failed"});
        const size_t at = outcomes.size() - 1;
        std::string error;
        const std::optional<Wave_Data> data = Wave_Data::Load(name, error);
        if (!data) {
            eng::Log::Error(error);
            co_return;
        }
        outcomes[at].kind = static_cast<int>(data->type);
        Wave* wave = Wave::Build(*data, &node());
        if (wave == nullptr) {
            outcomes[at].status = "skipped";
            co_return;
        }
        eng::Ref<Wave> live(wave);
        co_await wave->Init();
        if (!live) co_return;
        wave->SetupWave();
        outcomes[at].spawned = static_cast<int>(wave->GetAllEnemies().size());
        co_await eng::wait::Seconds{2};
        if (!live) co_return;
        wave->StartWave();
        const double start = eng::Time::time();
        double nextKill = start + killEvery;
        while (live && !wave->IsOver() && eng::Time::time() - start < timeout) {
            if (killEvery > 0 && eng::Time::time() >= nextKill) {
                KillOne(*wave);
                nextKill += killEvery;
            }
            co_await eng::wait::NextFrame{};
        }
        if (!live) co_return;
        if (wave->IsOver()) {
            outcomes[at].overAfter = eng::Time::time() - start;
            outcomes[at].status = "over";
        }
        wave->OnOver();
    }
};

class WaveSoakScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 60L * 60 * 60; }  // an hour of play at most
    bool AcceptsOption(const std::string& name) const override {
        return name == "all-waves" || name == "wave" || name == "kill-every" || name == "timeout";
    }

    void Setup(ScenarioContext& ctx) override {
        std::string error;
        if (!BuildField(ctx.engine, error)) return ctx.Fail(error);
        driver_ = &eng::Node::Create("LevelManager").AddComponent<SoakDriver>();
        if (!ReadSeconds(ctx, "kill-every", 0.5, driver_->killEvery) || !ReadSeconds(ctx, "timeout", 120, driver_->timeout))
            return;
        if (const std::string one = ctx.options.Option("wave"); !one.empty()) driver_->templates.push_back(one);
        if (!ctx.options.Option("all-waves").empty())
            for (const WaveCfR& row : ConfigManager::ins().wave.GetAllRecord()) driver_->templates.push_back(row.TemplateName());
        if (driver_->templates.empty()) ctx.Fail("wave-soak plays --all-waves or one --wave NAME");
    }

    void OnFrame(ScenarioContext& ctx) override {
        if (driver_ && driver_->done) ctx.finished = true;
    }

    void Report(ScenarioContext& ctx) override {
        if (!driver_) return;
        int over = 0, skipped = 0, failed = 0, spawned = 0;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const WaveOutcome& w : driver_->outcomes) {
            over += w.status == "over";
            skipped += w.status == "skipped";
            failed += w.status == "failed";
            spawned += w.spawned;
            list.push_back(orbitwing::Report(w));
        }
        if (!driver_->done) failed += static_cast<int>(driver_->templates.size() - driver_->outcomes.size());
        ctx.result["played"] = over;
        ctx.result["skipped"] = skipped;
        ctx.result["failed"] = failed;
        ctx.result["spawned"] = spawned;
        ctx.result["waves"] = list;
    }

private:
    SoakDriver* driver_ = nullptr;
};

// One wave file through the wave tester.
class WaveTesterScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 60L * 180; }
    bool AcceptsOption(const std::string& name) const override { return name == "wave" || name == "kill-every"; }

    void Setup(ScenarioContext& ctx) override {
        std::string error;
        if (!BuildField(ctx.engine, error)) return ctx.Fail(error);
        outcome_.name = ctx.options.Option("wave");
        if (outcome_.name.empty()) return ctx.Fail("wave plays one --wave NAME (a file of assets/Wave)");
        if (!ReadSeconds(ctx, "kill-every", 0.5, killEvery_)) return;
        tester_ = &eng::Node::Create("WaveTester").AddComponent<WaveTester>();
        tester_->waveName = outcome_.name;
    }

    void OnFrame(ScenarioContext& ctx) override {
        Wave* wave = tester_ ? tester_->wave.get() : nullptr;
        if (wave == nullptr || !tester_->started) {
            if (eng::Time::time() > 3 && wave == nullptr) ctx.Fail("the wave tester played nothing (see the log)");
            return;
        }
        outcome_.kind = static_cast<int>(wave->data.type);
        if (start_ < 0) {
            start_ = eng::Time::time();
            nextKill_ = start_ + killEvery_;
            outcome_.spawned = static_cast<int>(wave->GetAllEnemies().size());
            AllocationCount::Start();
            counting_ = true;
        }
        if (killEvery_ > 0 && eng::Time::time() >= nextKill_) {
            KillOne(*wave);
            nextKill_ += killEvery_;
        }
        if (wave->IsOver()) {
            if (counting_) allocations_ = AllocationCount::Stop();
            counting_ = false;
            outcome_.overAfter = eng::Time::time() - start_;
            outcome_.status = "over";
            wave->OnOver();
            ctx.finished = true;
        }
    }

    void Report(ScenarioContext& ctx) override {
        if (outcome_.status.empty()) outcome_.status = "failed";
        const nlohmann::ordered_json figures = orbitwing::Report(outcome_);
        for (auto it = figures.begin(); it != figures.end(); ++it) ctx.result[it.key()] = it.value();
        ctx.result["allocationsWhilePlaying"] = AllocationCount::Installed() && outcome_.status == "over" ? allocations_ : -1;
    }

private:
    WaveTester* tester_ = nullptr;
    WaveOutcome outcome_;
    double killEvery_ = 0.5;
    double start_ = -1;
    double nextKill_ = 0;
    bool counting_ = false;  // allocations are being counted (from the start to the end of the wave)
    long allocations_ = 0;
};

}  // namespace

ORBITWING_SCENARIO("wave-soak", WaveSoakScenario);
ORBITWING_SCENARIO("wave", WaveTesterScenario);

}  // namespace orbitwing
