/*
 * Turns command-line arguments into one run of a registered scenario and reduces it to a JSON line
 * and an exit code. Parse fills RunOptions, and bad options end with code 2 before a platform or
 * engine exists. RunHeadless then builds the headless platform, swaps in a drawing renderer when
 * pictures are wanted, seeds the game's random stream and ticks the engine, with the scenario
 * called after each frame. The result gathers the runner's own values, the scenario's and the
 * screenshots' in that order, and the expectations are checked against it.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/ResultExpect.h"
#include "app/ScreenshotTaker.h"
#include "app/autopilot/Autopilot.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"

namespace orbitwing {

// The map is a function-local static, built at the first call, so a static initializer in another
// file can register a scenario whatever order the files are initialized in. Being a std::map, it
// gives --list the names in sorted order.
std::map<std::string, ScenarioRegistry::Factory>& ScenarioRegistry::All() {
    static std::map<std::string, Factory> all;
    return all;
}

// A name added twice keeps the later factory. The constant true lets a registration serve as the
// initializer of a static variable.
bool ScenarioRegistry::Add(const std::string& name, Factory factory) {
    All()[name] = std::move(factory);
    return true;
}

namespace {

const char* kUsage =
    "usage: orbitwing-headless --scenario NAME [--seed N] [--frames N | --seconds S] [--dt S]\n"
    "       [--data-dir DIR] [--now ISO-8601] [--set path=value]... [--script FILE]\n"
    "       [--screenshot FILE@SECONDS]... [--out DIR] [--expect key=value]... [--autopilot]\n"
    "       [--pilot name=value]...\n"
    "       [scenario options]\n"
    "       orbitwing-headless --list | --help\n";

// The longer text of --help: the usage, then what each option means.
const char* kHelp =
    "Runs a scenario of the game on the headless backend and prints one line RESULT {json}.\n"
    "  --scenario NAME            the scenario to run (--list names them)\n"
    "  --seed N                   seed of the gameplay random stream\n"
    "  --frames N | --seconds S   how long to run (one of the two)\n"
    "  --dt S                     frame time in seconds (default 1/60)\n"
    "  --data-dir DIR             where the saved progress lives\n"
    "  --now ISO-8601             the wall clock at start, e.g. 2025-01-15T12:00:00+07:00\n"
    "  --set path=value           change the player's data before the start (repeatable)\n"
    "  --script FILE              scripted touches and taps\n"
    "  --screenshot FILE@SECONDS  save a PNG at that game time (repeatable)\n"
    "  --out DIR                  where a scenario writes its own pictures (ui-script: one per shot)\n"
    "  --expect path=value        fail unless the result has that value (repeatable); the path is\n"
    "                             dotted into the result (data.currentLevel=2), numbers compare as\n"
    "                             numbers (seconds=10 matches 10.0)\n"
    "  --autopilot                the autopilot steers the ship of a battle through the pointer\n"
    "  --pilot name=value         one of the autopilot's tuning values (horizon=0.8, floorWeight=40;\n"
    "                             the names are the fields of DodgePlanner::Tuning; repeatable)\n"
    "  --NAME VALUE               an option of the scenario (firing-range: --ship N --upgrade L ...)\n"
    "Exit codes: 0 passed, 1 an expectation failed or the scenario erred, 2 bad options.\n";

bool SplitPair(const std::string& text, char sep, std::string& a, std::string& b) {
    size_t at = text.rfind(sep);
    if (at == std::string::npos || at == 0) return false;
    a = text.substr(0, at);
    b = text.substr(at + 1);
    return true;
}

// Parses the options; returns an error message, empty when fine.
std::string Parse(const std::vector<std::string>& args, RunOptions& o, bool& list, bool& help) {
    // Walks the arguments once and stops at the first error. --list and --help only set their
    // flag, so a bad option after them still makes the whole command fail.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--list") { list = true; continue; }
        if (a == "--help" || a == "-h") { help = true; continue; }
        if (a == "--autopilot") { o.autopilot = true; continue; }
        // A scenario's own switch may stand alone ("--player-god"): with no value after it, it reads "1".
        static const char* const kRunnerOptions[] = {"--scenario", "--seed", "--frames", "--seconds", "--dt",
                                                     "--data-dir", "--now", "--set", "--script", "--out",
                                                     "--screenshot", "--expect", "--pilot"};
        // The runner's own options are kept out of the stand-alone rule, so a trailing "--seed" is
        // reported as a missing value and does not turn into a scenario option seed=1.
        const bool runnerOption = std::find(std::begin(kRunnerOptions), std::end(kRunnerOptions), a) != std::end(kRunnerOptions);
        // Here "--ship 3 --player-god" becomes ship=3 and player-god=1. A value that itself begins
        // with "--" therefore cannot reach a scenario option, while a negative number such as -1
        // can. The length test keeps a bare "--" from becoming an option with an empty name.
        if (!runnerOption && a.size() > 2 && a.compare(0, 2, "--") == 0 &&
            (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0)) {
            o.scenarioOptions.emplace_back(a.substr(2), "1");
            continue;
        }
        if (!value(v)) return "missing value after " + a;
        if (a == "--scenario") o.scenario = v;
        else if (a == "--seed") {
            auto n = eng::text::ParseInt64(v);
            if (!n || *n < 0) return "--seed takes a whole number, got " + v;
            o.seed = static_cast<uint64_t>(*n);
        } else if (a == "--frames") {
            auto n = eng::text::ParseInt64(v);
            if (!n || *n < 0) return "--frames takes a whole number, got " + v;
            o.frames = static_cast<long>(*n);
        } else if (a == "--seconds") {
            auto s = eng::text::ParseDouble(v);
            if (!s || *s < 0) return "--seconds takes a number of seconds, got " + v;
            o.seconds = *s;
        } else if (a == "--dt") {
            auto s = eng::text::ParseDouble(v);
            if (!s || *s <= 0 || *s > 1) return "--dt takes seconds between 0 and 1, got " + v;
            o.dt = *s;
        } else if (a == "--data-dir") o.dataDir = v;
        else if (a == "--now") {
            // Only checked here and kept as text; RunHeadless parses it again and reads the
            // outcome without a test, so this check must stay.
            if (!eng::LocalDateTime::ParseIso8601(v)) return "--now takes an ISO 8601 date-time such as 2026-12-17T08:00:00+07:00, got " + v;
            o.now = v;
        } else if (a == "--set") {
            std::string k, val;
            // Splits at the first '=', unlike SplitPair, so the value may contain more of them:
            // "a=b=c" sets a to "b=c".
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return "--set takes path=value, got " + v;
            k = v.substr(0, eq);
            val = v.substr(eq + 1);
            o.sets.emplace_back(k, val);
        } else if (a == "--pilot") {
            size_t eq = v.find('=');
            // A throwaway Tuning tries the pair, because Autopilot::TuningFrom later applies the
            // pairs without looking at what Set returns.
            DodgePlanner::Tuning check;
            if (eq == std::string::npos || !check.Set(v.substr(0, eq), v.substr(eq + 1)))
                return "--pilot takes name=value with a tuning value of the autopilot (horizon=0.8), got " + v;
            o.pilotTuning.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--script") o.script = v;
        else if (a == "--out") o.outDir = v;
        else if (a == "--screenshot") {
            std::string file, at;
            auto secs = SplitPair(v, '@', file, at) ? eng::text::ParseDouble(at) : std::nullopt;
            if (!secs || *secs < 0) return "--screenshot takes FILE@SECONDS, got " + v;
            o.screenshots.emplace_back(file, *secs);
        } else if (a == "--expect") {
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return "--expect takes key=value, got " + v;
            o.expects.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            o.scenarioOptions.emplace_back(a.substr(2), v);  // the scenario says whether it knows it
        } else return "unknown option " + a;
    }
    if (o.frames >= 0 && o.seconds >= 0) return "--frames and --seconds both say how long to run: give one of them";
    return {};
}

// Reads and parses --script FILE; an error message, empty when fine.
std::string LoadScript(const std::string& path, std::optional<eng::InputScript>& script) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the input script " + path;
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    script = eng::InputScript::Parse(text.str(), error);
    return script ? std::string() : "input script " + path + ", " + error;
}

// Checks each --expect against the result, saying on stderr what differs; true when all hold.
bool CheckExpectations(const nlohmann::ordered_json& result, const RunOptions& o) {
    // Goes on past a failure, so one run names every expectation that does not hold.
    bool all = true;
    for (const auto& [path, expected] : o.expects) {
        const nlohmann::ordered_json* actual = FindResultPath(result, path);
        if (!actual) {
            std::fprintf(stderr, "EXPECT FAILED %s: expected %s, but the result has no %s\n", path.c_str(),
                         expected.c_str(), path.c_str());
            all = false;
        } else if (!ResultValueMatches(*actual, expected)) {
            std::fprintf(stderr, "EXPECT FAILED %s: expected %s, got %s\n", path.c_str(), expected.c_str(),
                         ResultValueText(*actual).c_str());
            all = false;
        }
    }
    return all;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args, const ScreenshotBackendFactory& makeScreenshotBackend) {
    RunOptions o;
    bool list = false, help = false;
    if (std::string err = Parse(args, o, list, help); !err.empty()) {
        std::fprintf(stderr, "orbitwing-headless: %s\n%s", err.c_str(), kUsage);
        return 2;
    }
    if (help) {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    auto& all = ScenarioRegistry::All();
    if (list) {
        for (const auto& [name, f] : all) std::printf("%s\n", name.c_str());
        return 0;
    }
    auto it = all.find(o.scenario);
    if (it == all.end()) {
        std::fprintf(stderr, "orbitwing-headless: unknown scenario \"%s\"; known:", o.scenario.c_str());
        for (const auto& [name, f] : all) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n%s", kUsage);
        return 2;
    }
    std::unique_ptr<Scenario> scenario = it->second();
    std::optional<eng::InputScript> script;
    // A scenario that reads the script itself finds its path in the RunOptions it is handed; for
    // it the runner neither opens the file nor feeds input from it.
    if (!o.script.empty() && !scenario->ReadsScript()) {
        if (std::string err = LoadScript(o.script, script); !err.empty()) {
            std::fprintf(stderr, "orbitwing-headless: %s\n%s", err.c_str(), kUsage);
            return 2;
        }
    }
    // Parse accepts any --NAME it does not know, so a misspelt option is caught here, once the
    // scenario that should know it exists.
    for (const auto& [name, value] : o.scenarioOptions) {
        if (scenario->AcceptsOption(name)) continue;
        std::fprintf(stderr, "orbitwing-headless: unknown option --%s\n%s", name.c_str(), kUsage);
        return 2;
    }
    if (!o.sets.empty() && !scenario->AcceptsSets()) {
        std::fprintf(stderr, "orbitwing-headless: the scenario \"%s\" has no player data to --set\n%s", o.scenario.c_str(), kUsage);
        return 2;
    }

    const auto wallStart = std::chrono::steady_clock::now();  // the start-up a scenario may report
    eng::HeadlessOptions h;
    h.screen = kHeadlessScreen;
    h.frameTime = o.dt;
    h.dataDir = o.dataDir;
    if (!o.now.empty()) {
        auto now = eng::LocalDateTime::ParseIso8601(o.now);
        h.wallClockUnix = now->unixSeconds;
        h.utcOffsetSeconds = now->utcOffsetSeconds;
    }
    // Declared before the engine's block because the frame hooks hold references to it, so it must
    // outlive the engine.
    ScreenshotTaker shots(o.screenshots);
    // The engine's clock moves by the frame time, but never by more than its longest step per frame.
    const double step = std::min(o.dt, eng::Time::kMaxDeltaTime);
    // An explicit length is taken as it is, even when a screenshot falls after it; only the
    // default stretches to reach the last shot. Seconds round up to whole frames: 1 s at a step of
    // 0.3 gives ceil(3.33) = 4. The 1e-9 absorbs rounding, so a quotient that lands a hair above
    // 600 gives 600 frames and not 601.
    long frames = o.frames >= 0    ? o.frames
                  : o.seconds >= 0 ? static_cast<long>(std::ceil(o.seconds / step - 1e-9))
                                   : std::max(scenario->DefaultFrames(), shots.FramesNeeded(step));

    eng::HeadlessControls controls;
    eng::PlatformServices platform = eng::MakeHeadlessPlatform(h, &controls);
    // The null renderer is replaced for --screenshot, and also for --out when the scenario draws
    // pictures of its own.
    if (!o.screenshots.empty() || (!o.outDir.empty() && scenario->DrawsIntoOut())) {
        std::string why = "this build has no SDL backend";
        std::unique_ptr<eng::IRenderBackend> drawing;
        if (makeScreenshotBackend) drawing = makeScreenshotBackend(h.screen, why);
        // The failure still prints a RESULT line, so a tool reading stdout finds the error there;
        // it holds only the scenario and the error, and no --expect is checked.
        if (!drawing) {
            std::string message = "screenshots need SDL's software renderer, which could not start: " + why;
            std::fprintf(stderr, "orbitwing-headless: %s\n", message.c_str());
            nlohmann::ordered_json failed;
            failed["scenario"] = o.scenario;
            failed["error"] = message;
            std::printf("RESULT %s\n", failed.dump().c_str());
            std::fflush(stdout);
            return 1;
        }
        platform.render = std::move(drawing);
    }

    int exitCode = 0;
    nlohmann::ordered_json result;
    {
        // The block ends the engine's life before the result is printed; whatever is read from the
        // engine, the autopilot included, has to be copied into result inside it.
        eng::Engine engine(std::move(platform));
        // Seeded before Setup, so that numbers a scenario draws from this stream while setting up
        // already follow from the given seed.
        GameConstant::rnd.Seed(o.seed);
        // The engine's platform owns the autopilot as its input source, so this pointer is good
        // only while the engine lives.
        Autopilot* pilot = o.autopilot ? &Autopilot::Install(engine, Autopilot::TuningFrom(o.pilotTuning)) : nullptr;
        ScenarioContext ctx{engine, o};
        ctx.wallStart = wallStart;
        scenario->Setup(ctx);
        if (!o.screenshots.empty()) {
            // Only the frames that are kept are drawn: the software renderer is slow, the rest is unchanged.
            engine.AddFrameHook(eng::FramePhase::BeforeRender, [&shots, &engine] {
                // Decided anew in each frame with the same due test that OnRender uses in the
                // Render phase, so a frame with a shot to take has been drawn.
                engine.renderSystem().SetEnabled(shots.AnyDue(engine.time().unscaled()));
            });
            engine.AddFrameHook(eng::FramePhase::Render, [&shots, &engine] { shots.OnRender(engine); });
        }
        long ran = 0;
        // Ends early once ctx.finished is set; a scenario that sets it in Setup runs no frame. The
        // reported frames are those that ran, not those asked for.
        while (ran < frames && !ctx.finished) {
            // Frame `ran` starts at ran x step; the script's actions due by then apply in its input step.
            if (script) script->FeedUntil(static_cast<double>(ran) * step, *controls.input);
            engine.Tick();
            ++ran;
            scenario->OnFrame(ctx);
        }
        scenario->Report(ctx);  // first: a scenario counting the run's allocations stops before the result is built
        result["scenario"] = o.scenario;
        result["seed"] = o.seed;
        result["frames"] = ran;
        // Going through text rounds the time to three decimals and still stores a number, so
        // --expect compares it as one.
        result["seconds"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(engine.time().unscaled(), 3));
        // False when nothing of the run could be saved (a data folder that cannot be written).
        result["saveWritable"] = engine.platform().prefs->IsWritable();
        if (pilot) result["autopilot"] = pilot->Report();
        // A scenario's key replaces a runner's key of the same name set above; the screenshot keys
        // and the error, when set, come later and win over the scenario's.
        for (auto& [k, v] : ctx.result.items()) result[k] = v;
        if (!o.screenshots.empty()) {
            result["screenshots"] = shots.written();
            result["shots"] = shots.Report();
            // A shot that was not written fails the run, but does not hide an error the scenario
            // already gave.
            if (std::string missing = shots.Missing(); !missing.empty() && ctx.error.empty()) ctx.error = missing;
        }
        if (!ctx.error.empty()) {
            result["error"] = ctx.error;
            exitCode = 1;
        }
        engine.Shutdown();
    }
    std::printf("RESULT %s\n", result.dump().c_str());
    // Checked even after an error, and against the finished result, so an expectation can name the
    // screenshots or the error text as well.
    if (!CheckExpectations(result, o)) exitCode = 1;
    std::fflush(stdout);
    return exitCode;
}

}  // namespace orbitwing
