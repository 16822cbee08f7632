#pragma once
// The bundle of backend pieces an Engine runs on. The headless and SDL2 backends each build one.
#include <memory>
#include <string>

#include "engine/app/IAppEvents.h"
#include "engine/app/IFileSystem.h"
#include "engine/app/IFrameClock.h"
#include "engine/app/IRenderBackend.h"
#include "engine/app/IWallClock.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/input/IInputSource.h"
#include "engine/prefs/IPrefsStore.h"

namespace eng {

struct SystemInfo {
    int languageCode = 10;  // the platform's language code: 10 English, 39 Vietnamese
    std::string dataDir;    // where saves and logs live
};

struct PlatformServices {
    std::unique_ptr<IRenderBackend> render;
    std::unique_ptr<IAudioBackend> audio;
    std::unique_ptr<IAppEvents> appEvents;
    std::unique_ptr<IFrameClock> frameClock;
    std::unique_ptr<IWallClock> wallClock;
    std::unique_ptr<IFileSystem> files;
    std::unique_ptr<IPrefsStore> prefs;
    std::unique_ptr<IInputSource> input;
    SystemInfo info;
};

}  // namespace eng
