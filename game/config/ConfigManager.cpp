/*
 * Loads the tables one per frame in a coroutine, then checks their content and calls back. A
 * failed load ends the routine early, whereas content problems are only logged.
 */
#include "game/config/ConfigManager.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/config/ConfigValidator.h"

namespace orbitwing {

ENG_COMPONENT(ConfigManager);

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::InitConfig(std::function<void()> callback) { StartRoutine(StartLoad(std::move(callback))); }

eng::Routine ConfigManager::StartLoad(std::function<void()> callback) {
    loaded_ = false;
    failed_ = false;
    eng::IFileSystem& files = *eng::Engine::Current().platform().files;
    for (size_t i = 0; i < kTableCount; ++i) {
        if (!LoadTable(i, files)) {
            failed_ = true;
            eng::Log::Error("ConfigManager: " + error() + "; start-up stops here");
            // loaded_ stays false and the callback is dropped uncalled.
            co_return;
        }
        // Spread the loads over frames; the next table waits for the next frame.
        if (i + 1 < kTableCount) co_await eng::wait::NextFrame{};
    }
    // Set before the check and one frame before the callback, so isLoaded() can be true while the
    // callback is still pending.
    loaded_ = true;
    for (const std::string& problem : ConfigValidator::Validate(*this))
        eng::Log::Warning("Config check: " + problem + " (the game goes on with this data)");
    co_await eng::wait::NextFrame{};
    if (callback) callback();
}

}  // namespace orbitwing
