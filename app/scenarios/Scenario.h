#pragma once
// A scenario of the headless runner: sets up a game situation, watches it frame by frame and reports
// its figures in the RESULT line. Scenarios register themselves with ORBITWING_SCENARIO.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace orbitwing {

// What the runner was asked for; scenarios read it, the runner owns it.
struct RunOptions {
    std::string scenario;
    uint64_t seed = 1;
    long frames = -1;            // -1: not given
    double seconds = -1;         // -1: not given
    double dt = 1.0 / 60.0;
    std::string dataDir;
    std::string now;             // ISO 8601 wall clock at start, empty: the default
    std::vector<std::pair<std::string, std::string>> sets;      // --set path=value
    std::string script;          // --script FILE
    std::vector<std::pair<std::string, double>> screenshots;     // --screenshot FILE@SECONDS
    std::vector<std::pair<std::string, std::string>> expects;   // --expect key=value
    // Any other "--name value" pair, for the scenario to read (name without the dashes).
    std::vector<std::pair<std::string, std::string>> scenarioOptions;
    // The value of a scenario option, or `fallback` when it was not given.
    std::string Option(const std::string& name, const std::string& fallback = {}) const {
        for (const auto& [k, v] : scenarioOptions)
            if (k == name) return v;
        return fallback;
    }
    std::string outDir;          // --out DIR: where a scenario writes its own pictures
    bool autopilot = false;      // --autopilot: the autopilot steers the ship of any battle
    // --pilot name=value: the autopilot's tuning, each pair checked as it was read.
    std::vector<std::pair<std::string, std::string>> pilotTuning;
};

struct ScenarioContext {
    ScenarioContext(eng::Engine& e, const RunOptions& o) : engine(e), options(o) {}
    eng::Engine& engine;
    const RunOptions& options;
    nlohmann::ordered_json result = nlohmann::ordered_json::object();  // figures of the RESULT line
    std::string error;                                                 // set to fail the run
    bool finished = false;                                             // set to stop before the frame budget
    // When the runner began, before the engine was made; a scenario times its parts of the run from it.
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    // Wall-clock seconds since wallStart: for reports of the run's speed only, never for game logic.
    double WallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        finished = true;
    }
};

class Scenario {
public:
    virtual ~Scenario() = default;
    virtual long DefaultFrames() const { return 600; }  // when neither --frames nor --seconds is given
    virtual bool AcceptsSets() const { return false; }   // whether --set path=value means anything here
    // Whether "--name value" is an option of this scenario (others are refused as unknown).
    virtual bool AcceptsOption(const std::string& /*name*/) const { return false; }
    virtual bool ReadsScript() const { return false; }   // --script is its own format, not input actions
    virtual bool DrawsIntoOut() const { return false; }  // --out DIR asks for a real renderer
    virtual void Setup(ScenarioContext&) {}              // after the engine exists, before the first frame
    virtual void OnFrame(ScenarioContext&) {}            // after each frame
    virtual void Report(ScenarioContext&) {}             // once at the end, fills ctx.result
};

// Name → factory of every linked scenario.
class ScenarioRegistry {
public:
    using Factory = std::function<std::unique_ptr<Scenario>()>;
    static std::map<std::string, Factory>& All();
    static bool Add(const std::string& name, Factory factory);
};

}  // namespace orbitwing

#define ORBITWING_SCENARIO_CAT2(a, b) a##b
#define ORBITWING_SCENARIO_CAT(a, b) ORBITWING_SCENARIO_CAT2(a, b)
// Registers a Scenario subclass under a name: ORBITWING_SCENARIO("selftest", SelftestScenario)
#define ORBITWING_SCENARIO(NAME, CLASS)                                                  \
    static const bool ORBITWING_SCENARIO_CAT(kScenarioRegistered_, __COUNTER__) =           \
        ::orbitwing::ScenarioRegistry::Add(NAME, [] { return std::make_unique<CLASS>(); })
