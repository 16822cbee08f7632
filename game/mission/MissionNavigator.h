#pragma once
// Where a mission's go button leads. Missions name the menu view they open; the screens, which come
// later in the game's start-up, fill `openView` with the switch to that view. Until then a go is
// logged and nothing moves.
#include <functional>
#include <string>

namespace orbitwing {

class MissionNavigator {
public:
    // Opens the named view ("MapView", "BossView", ...). `fromAnyScene` lets it open outside the menu
    // scene; otherwise it opens only while the menu scene ("Buffer") is the current one.
    static void OpenView(const std::string& viewName, bool fromAnyScene);

    // The switch to a view by name; filled by the screens at start-up.
    static inline std::function<void(const std::string& viewName)> openView;
    // The name of the current scene; the engine's active scene unless the scene flow fills it.
    static inline std::function<std::string()> currentScene;
};

}  // namespace orbitwing
