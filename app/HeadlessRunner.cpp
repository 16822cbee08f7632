#include "app/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/ScreenshotTaker.h"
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

std::map<std::string, ScenarioRegistry::Factory>& ScenarioRegistry::All() {
    static std::map<std::string, Factory> all;
    return all;
}

bool ScenarioRegistry::Add(const std::string& name, Factory factory) {
    All()[name] = std::move(factory);
    return true;
}

namespace {

const char* kUsage =
    "usage: orbitwing-headless --scenario NAME [--seed N] [--frames N | --seconds S] [--dt S]\n"
    "       [--data-dir DIR] [--now ISO-8601] [--set path=value]... [--script FILE]\n"
    "       [--screenshot FILE@SECONDS]... [--out DIR] [--expect key=value]... [--list]\n";

bool SplitPair(const std::string& text, char sep, std::string& a, std::string& b) {
    size_t at = text.rfind(sep);
    if (at == std::string::npos || at == 0) return false;
    a = text.substr(0, at);
    b = text.substr(at + 1);
    return true;
}

// Parses the options; returns an error message, empty when fine.
std::string Parse(const std::vector<std::string>& args, RunOptions& o, bool& list) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--list") { list = true; continue; }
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
            if (!eng::LocalDateTime::ParseIso8601(v)) return "--now takes an ISO 8601 date-time such as 2026-12-17T08:00:00+07:00, got " + v;
            o.now = v;
        } else if (a == "--set") {
            std::string k, val;
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return "--set takes path=value, got " + v;
            k = v.substr(0, eq);
            val = v.substr(eq + 1);
            o.sets.emplace_back(k, val);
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
        } else return "unknown option " + a;
    }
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

// The text an expectation compares with: strings bare, everything else as JSON.
std::string ExpectText(const nlohmann::ordered_json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args, const ScreenshotBackendFactory& makeScreenshotBackend) {
    RunOptions o;
    bool list = false;
    if (std::string err = Parse(args, o, list); !err.empty()) {
        std::fprintf(stderr, "orbitwing-headless: %s\n%s", err.c_str(), kUsage);
        return 2;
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
    if (!o.script.empty() && !scenario->ReadsScript()) {
        if (std::string err = LoadScript(o.script, script); !err.empty()) {
            std::fprintf(stderr, "orbitwing-headless: %s\n%s", err.c_str(), kUsage);
            return 2;
        }
    }
    if (!o.sets.empty() && !scenario->AcceptsSets()) {
        std::fprintf(stderr, "orbitwing-headless: the scenario \"%s\" has no player data to --set\n%s", o.scenario.c_str(), kUsage);
        return 2;
    }

    eng::HeadlessOptions h;
    h.screen = kHeadlessScreen;
    h.frameTime = o.dt;
    h.dataDir = o.dataDir;
    if (!o.now.empty()) {
        auto now = eng::LocalDateTime::ParseIso8601(o.now);
        h.wallClockUnix = now->unixSeconds;
        h.utcOffsetSeconds = now->utcOffsetSeconds;
    }
    ScreenshotTaker shots(o.screenshots);
    long frames = o.frames >= 0    ? o.frames
                  : o.seconds >= 0 ? static_cast<long>(std::ceil(o.seconds / o.dt - 1e-9))
                                   : std::max(scenario->DefaultFrames(), shots.FramesNeeded(o.dt));

    eng::HeadlessControls controls;
    eng::PlatformServices platform = eng::MakeHeadlessPlatform(h, &controls);
    if (!o.screenshots.empty() || (!o.outDir.empty() && scenario->DrawsIntoOut())) {
        std::string why = "this build has no SDL backend";
        std::unique_ptr<eng::IRenderBackend> drawing;
        if (makeScreenshotBackend) drawing = makeScreenshotBackend(h.screen, why);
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
        eng::Engine engine(std::move(platform));
        GameConstant::rnd.Seed(o.seed);
        ScenarioContext ctx{engine, o};
        scenario->Setup(ctx);
        if (!o.screenshots.empty()) {
            // Only the frames that are kept are drawn: the software renderer is slow, the rest is unchanged.
            engine.AddFrameHook(eng::FramePhase::BeforeRender, [&shots, &engine] {
                engine.renderSystem().SetEnabled(shots.AnyDue(engine.time().unscaled()));
            });
            engine.AddFrameHook(eng::FramePhase::Render, [&shots, &engine] { shots.OnRender(engine); });
        }
        long ran = 0;
        while (ran < frames && !ctx.finished) {
            // Frame `ran` starts at ran x dt; the script's actions due by then apply in its input step.
            if (script) script->FeedUntil(static_cast<double>(ran) * o.dt, *controls.input);
            engine.Tick();
            ++ran;
            scenario->OnFrame(ctx);
        }
        result["scenario"] = o.scenario;
        result["seed"] = o.seed;
        result["frames"] = ran;
        result["seconds"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(static_cast<double>(ran) * o.dt, 3));
        // False when nothing of the run could be saved (a data folder that cannot be written).
        result["saveWritable"] = engine.platform().prefs->IsWritable();
        scenario->Report(ctx);
        for (auto& [k, v] : ctx.result.items()) result[k] = v;
        if (!o.screenshots.empty()) {
            result["screenshots"] = shots.written();
            result["shots"] = shots.Report();
            if (std::string missing = shots.Missing(); !missing.empty() && ctx.error.empty()) ctx.error = missing;
        }
        if (!ctx.error.empty()) {
            result["error"] = ctx.error;
            exitCode = 1;
        }
        engine.Shutdown();
    }
    std::printf("RESULT %s\n", result.dump().c_str());
    for (const auto& [key, expected] : o.expects) {
        if (!result.contains(key)) {
            std::fprintf(stderr, "EXPECT FAILED %s: expected %s, but the result has no %s\n", key.c_str(),
                         expected.c_str(), key.c_str());
            exitCode = 1;
        } else if (ExpectText(result[key]) != expected) {
            std::fprintf(stderr, "EXPECT FAILED %s: expected %s, got %s\n", key.c_str(), expected.c_str(),
                         ExpectText(result[key]).c_str());
            exitCode = 1;
        }
    }
    std::fflush(stdout);
    return exitCode;
}

}  // namespace orbitwing
