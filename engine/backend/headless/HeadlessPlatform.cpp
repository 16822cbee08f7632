/*
 * Assembles the services of a platform that runs without a window or real time, choosing concrete
 * classes from the options. The returned PlatformServices owns every object, while the optional
 * controls receive plain pointers to the clock, events and input so that the caller can drive
 * them.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/app/DirectoryFileSystem.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/backend/headless/FakeWallClock.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace eng {

PlatformServices MakeHeadlessPlatform(const HeadlessOptions& options, HeadlessControls* controls) {
    PlatformServices p;
    p.render = std::make_unique<NullRenderBackend>(options.screen);
    p.audio = std::make_unique<SimAudioBackend>();
    auto events = std::make_unique<ScriptedAppEvents>();
    auto clock = std::make_unique<FakeWallClock>(options.wallClockUnix, options.utcOffsetSeconds);
    auto input = std::make_unique<ScriptedInput>();
    // The pointers must be taken before the moves below empty these locals. The objects themselves
    // stay where they are on the heap, so the pointers hold for as long as the platform keeps its
    // services.
    if (controls) {
        controls->appEvents = events.get();
        controls->wallClock = clock.get();
        controls->input = input.get();
    }
    p.input = std::move(input);
    p.appEvents = std::move(events);
    p.wallClock = std::move(clock);
    p.frameClock = std::make_unique<FixedFrameClock>(options.frameTime);
    p.files = std::make_unique<DirectoryFileSystem>(options.assetRoot.empty() ? std::string(ORBITWING_ASSET_ROOT)
                                                                                : options.assetRoot);
    if (options.dataDir.empty()) p.prefs = std::make_unique<MemoryPrefsStore>();
    else p.prefs = std::make_unique<FilePrefsStore>(options.dataDir);
    p.info.languageCode = options.languageCode;
    p.info.dataDir = options.dataDir;
    return p;
}

}  // namespace eng
