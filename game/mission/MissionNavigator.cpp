/*
 * Opens a mission's view through the installed openView function, after checking the scene.
 */
#include "game/mission/MissionNavigator.h"

#include "engine/app/StaticResets.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ScenceConfig.h"

namespace orbitwing {

namespace {

// Registers a reset that empties both hooks, so functions from an earlier run are not called
// later.
const bool kNavigatorReset = eng::StaticResets::Add([] {
    MissionNavigator::openView = nullptr;
    MissionNavigator::currentScene = nullptr;
});

std::string CurrentScene() {
    if (MissionNavigator::currentScene) return MissionNavigator::currentScene();
    return eng::SceneManager::Current().activeSceneName();
}

}  // namespace

void MissionNavigator::OpenView(const std::string& viewName, bool fromAnyScene) {
    (void)kNavigatorReset;
    // The scene is tested first, so a go refused here is not logged.
    if (!fromAnyScene && CurrentScene() != ScenceConfig::BUFFER_SCENCE) return;
    if (!openView) {
        eng::Log::Info("Mission go: no view switch for " + viewName + " yet");
        return;
    }
    openView(viewName);
}

}  // namespace orbitwing
