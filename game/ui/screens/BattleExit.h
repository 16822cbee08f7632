#pragma once
// How the battle's screens leave for the menu, and what they ask of the player in battle: the menu
// scene loaded behind the loading view, the result views' departure (an interstitial advert offered,
// then the blank view and the load), and the ship that flies now with its limit level.
#include <functional>

namespace orbitwing {

class BattleExit {
public:
    // Loads the menu scene from the battle scene.
    static void LoadMenu();
    // The result views' departure: an interstitial unless adverts are removed, then `prepare` (may be
    // empty; it sets where the menu opens), the blank view and the menu scene.
    static void LeaveResults(const std::function<void()>& prepare);
    // The ship in use: its id and limit level (the ship chosen for the battle when no player flies).
    static int CurrentShipId();
    static int CurrentShipUpgrade();
    // Adds `amount` to the player's lives; false (logged) when no player is in the battle.
    static bool AddLife(int amount);
};

}  // namespace orbitwing
