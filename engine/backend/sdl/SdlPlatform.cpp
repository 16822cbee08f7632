/*
 * Wires the SDL services into one PlatformServices. A shared SdlContext is acquired first and
 * handed to the renderer, sound, event pump, input source and frame clock, while one shared
 * SdlInputQueue joins the event pump to the input source. A missing context or window ends the
 * build early; missing sound or a missing user data folder leads to a fallback and a warning. The
 * offscreen path needs just the context and a renderer.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/app/DirectoryFileSystem.h"
#include "engine/app/LanguageCode.h"
#include "engine/app/SystemWallClock.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlAppEvents.h"
#include "engine/backend/sdl/SdlContext.h"
#include "engine/backend/sdl/SdlFrameClock.h"
#include "engine/backend/sdl/SdlInputQueue.h"
#include "engine/backend/sdl/SdlInputSource.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// The first language the user prefers; English when the system names none.
int PreferredLanguageCode() {
    // SDL allocates the list and its strings as one block, so the language must be turned into a
    // code before the single SDL_free below. A null list is fine there too.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    int code = kLanguageEnglish;
    if (locales != nullptr && locales[0].language != nullptr) code = LanguageCodeFromLocale(locales[0].language);
    SDL_free(locales);
    return code;
}

// The folder for saves: the one asked for, or the user's data folder for the game.
std::string DataDirectory(const SdlOptions& options) {
    std::string dir = options.dataDir;
    if (dir.empty()) {
        // Without an application name SDL is not asked at all, so SDL_GetError would describe
        // something else; the warning below then gives its own reason.
        char* pref = options.application.empty()
                         ? nullptr
                         : SDL_GetPrefPath(options.organisation.c_str(), options.application.c_str());
        if (pref != nullptr) {
            dir = pref;
            SDL_free(pref);
        } else {
            dir = options.localDataDir;
            std::string why = options.application.empty() ? "no application name" : SDL_GetError();
            Log::Warning("No user data folder (" + why + "); saving in ./" + dir);
        }
    }
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    // With an error_code a failure is reported instead of thrown, and the path is returned either
    // way.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Warning("Data folder " + dir + " could not be created: " + ec.message());
    return dir;
}

}  // namespace

PlatformServices MakeSdlPlatform(const SdlOptions& options) {
    PlatformServices services;
    std::string error;
    std::shared_ptr<SdlContext> context = SdlContext::Acquire(error);
    if (!context) {
        Log::Error("SDL could not start its video: " + error);
        return services;
    }
    std::unique_ptr<SdlRenderBackend> render = SdlRenderBackend::Create(context, options, error);
    if (!render) {
        Log::Error("SDL could not open the game window: " + error);
        return services;
    }
    auto queue = std::make_shared<SdlInputQueue>();
    services.render = std::move(render);
    services.audio = SdlAudioBackend::Create(context, error);
    if (!services.audio) {
        // Silent voices still time themselves, so the game runs the same on a machine without sound.
        Log::Warning("No sound: the audio device could not be opened (" + error + "); the game runs silent");
        services.audio = std::make_unique<SimAudioBackend>();
    }
    services.appEvents = std::make_unique<SdlAppEvents>(context, queue);
    services.input = std::make_unique<SdlInputSource>(context, queue);
    services.frameClock = std::make_unique<SdlFrameClock>(context);
    services.wallClock = std::make_unique<SystemWallClock>();
    // The built-in ORBITWING_ASSET_ROOT applies only when the options name no folder.
    services.files = std::make_unique<DirectoryFileSystem>(options.assetDir.empty() ? std::string(ORBITWING_ASSET_ROOT)
                                                                                   : options.assetDir);
    services.info.languageCode = PreferredLanguageCode();
    services.info.dataDir = DataDirectory(options);
    return services;
}

std::unique_ptr<IRenderBackend> MakeOffscreenRenderBackend(Vec2i size, std::string& error) {
    // Must come before Acquire, since SDL reads the variable when its video starts. A driver
    // already named in the environment stays.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::shared_ptr<SdlContext> context = SdlContext::Acquire(error);
    if (!context) return nullptr;
    SdlOptions options;
    options.width = size.x;
    options.height = size.y;
    options.hiddenWindow = true;
    options.softwareRenderer = true;
    return SdlRenderBackend::Create(std::move(context), options, error);
}

}  // namespace eng
