// The desktop game: an SDL2 window, mouse or touch.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/scenarios/FxGallery.h"
#include "app/scenarios/LevelChoice.h"
#include "app/scenarios/SpriteGallery.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/GameConstant.h"
#include "game/core/ScenceConfig.h"
#include "game/fx/FPSDisplay.h"
#include "game/ui/BootLoader.h"
#include "engine/time/Time.h"
#include "engine/backend/sdl/SdlPlatform.h"

namespace {

struct Screenshot {
    std::string path;
    double atSeconds = 0;
    bool taken = false;
};

// The game's window and where it keeps its saves on the desktop.
eng::SdlOptions GameWindow() {
    eng::SdlOptions sdl;
    sdl.title = "Orbit Wing";
    sdl.organisation = "Orbit Wing";
    sdl.application = "OrbitWing";
    sdl.localDataDir = "orbitwing-data";
    return sdl;
}

struct Options {
    long frames = -1;  // -1: until the window is closed
    bool fps = false;  // the frame-rate read-out in the top-left corner
    bool effects = false;  // the effects gallery instead of the game
    bool gallery = false;  // the sprite gallery instead of the game
    bool autopilot = false;  // the autopilot steers the ship in battle
    std::string level;       // --level: straight into that level (empty: the normal start)
    std::string difficulty;  // --difficulty of that level
    eng::SdlOptions sdl = GameWindow();
    std::vector<Screenshot> screenshots;
};

void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: orbitwing [options]\n"
        "  --frames N               run N frames, then exit\n"
        "  --screenshot FILE@SEC    save a PNG of the screen at SEC seconds of game time (repeatable)\n"
        "  --data-dir DIR           keep saves in DIR instead of the user's data folder\n"
        "  --level N                go straight into level N after the start\n"
        "  --difficulty D           with --level: 1 normal (default), 2 hard, 3 nightmare\n"
        "  --width W --height H     window size (default 540 x 960)\n"
        "  --fps                    show the frame time and frame rate\n"
        "  --autopilot              the autopilot steers the ship in battle (menus still take the mouse)\n"
        "  --gallery                show the sprite gallery instead of the game\n"
        "  --effects                show the effects gallery instead of the game\n"
        "  --help                   this text\n",
        to);
}

bool ParseLong(const std::string& text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

// Returns -1 to go on, otherwise the exit code.
int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long n = 0;
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        } else if (arg == "--fps") {
            o.fps = true;
        } else if (arg == "--effects") {
            o.effects = true;
        } else if (arg == "--gallery") {
            o.gallery = true;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--frames" && value(v) && ParseLong(v, n) && n >= 0) {
            o.frames = n;
        } else if ((arg == "--width" || arg == "--height") && value(v) && ParseLong(v, n) && n > 0 && n <= 16384) {
            (arg == "--width" ? o.sdl.width : o.sdl.height) = static_cast<int>(n);
        } else if ((arg == "--level" || arg == "--difficulty") && value(v)) {
            (arg == "--level" ? o.level : o.difficulty) = v;
        } else if (arg == "--data-dir" && value(v) && !v.empty()) {
            o.sdl.dataDir = v;
        } else if (arg == "--screenshot" && value(v)) {
            size_t at = v.rfind('@');
            Screenshot shot;
            if (at == std::string::npos || at == 0 || !ParseSeconds(v.substr(at + 1), shot.atSeconds)) {
                std::fprintf(stderr, "orbitwing: --screenshot wants FILE@SECONDS, got '%s'\n", v.c_str());
                return 2;
            }
            shot.path = v.substr(0, at);
            o.screenshots.push_back(shot);
        } else {
            bool known = arg == "--frames" || arg == "--width" || arg == "--height" || arg == "--data-dir";
            if (known)
                std::fprintf(stderr, "orbitwing: %s needs a valid value\n", arg.c_str());
            else
                std::fprintf(stderr, "orbitwing: unknown option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    if (!o.difficulty.empty() && o.level.empty()) {
        std::fputs("orbitwing: --difficulty goes with --level\n", stderr);
        return 2;
    }
    return -1;
}

// The first screen of the desktop build: the game's boot scene, or one of the galleries that show what
// the art and the renderer draw. False when the boot scene is missing.
bool StartFirstScreen(eng::Engine& engine, const Options& o) {
    if (o.effects) orbitwing::FxGallery::Build(engine);
    else if (o.gallery) orbitwing::SpriteGallery::Build(engine);
    else if (!engine.scenes().LoadNow(orbitwing::ScenceConfig::BOOT_SCENCE)) return false;
    else if (auto* boot = eng::World::Current().FindFirst<orbitwing::BootLoader>(); boot && !o.level.empty()) {
        boot->startInLevel = true;  // the level and difficulty were made the battle's before the start
    }
    if (o.fps) {
        eng::Node& fps = eng::Node::Create("FPSDisplay");
        fps.AddComponent<orbitwing::FPSDisplay>();
        eng::KeepAcrossLoads(fps);
    }
    return true;
}

// Runs the game in the window until it is closed (or for the asked frames), writing the asked
// screenshots once the game clock passes their time.
int RunGame(eng::Engine& engine, Options& o) {
    int status = 0;
    engine.AddFrameHook(eng::FramePhase::Render, [&engine, &o, &status] {
        for (Screenshot& shot : o.screenshots) {
            if (shot.taken || engine.time().unscaled() < shot.atSeconds) continue;
            shot.taken = true;
            if (!engine.platform().render->SaveScreenshot(shot.path)) status = 1;
        }
    });
    engine.Run(o.frames);
    engine.Shutdown();
    for (const Screenshot& shot : o.screenshots)
        if (!shot.taken) std::fprintf(stderr, "orbitwing: the run ended before the screenshot %s\n", shot.path.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseOptions(argc, argv, options); code >= 0) return code;
    // A level that is not a number is refused before any window opens; one past the table once it is read.
    orbitwing::LevelChoice choice;
    if (!options.level.empty())
        if (std::string fault = choice.Parse(options.level, options.difficulty); !fault.empty()) {
            std::fprintf(stderr, "orbitwing: %s\n", fault.c_str());
            return 2;
        }

    eng::PlatformServices platform = eng::MakeSdlPlatform(options.sdl);
    if (!platform.render) {
        std::fputs("orbitwing: the game window could not be opened (see the message above).\n"
                   "On a machine without a display, set SDL_VIDEODRIVER=offscreen.\n",
                   stderr);
        return 1;
    }
    if (!platform.info.dataDir.empty()) platform.prefs = std::make_unique<eng::FilePrefsStore>(platform.info.dataDir);
    const uint64_t seed = static_cast<uint64_t>(platform.wallClock->UnixNow());
    eng::Engine engine(std::move(platform));
    orbitwing::GameConstant::rnd.Seed(seed);  // every desktop session plays differently
    if (options.autopilot) orbitwing::Autopilot::Install(engine);
    if (!options.level.empty()) {
        if (std::string fault = choice.Check(engine); !fault.empty()) {
            std::fprintf(stderr, "orbitwing: %s\n", fault.c_str());
            return 2;
        }
        choice.Apply();
    }
    if (!StartFirstScreen(engine, options)) {
        std::fputs("orbitwing: the game's start-up scene (assets/Scenes/Boot.scene.json) is missing.\n", stderr);
        return 1;
    }
    return RunGame(engine, options);
}
