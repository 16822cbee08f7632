#pragma once
// How the backdrop scrolls: a steady drift behind the menus, with the world map's drag, or the battle's.
namespace orbitwing {

enum class ScrollerMode : int {
    VIEW = 0,    // menus: a steady drift
    MAP = 1,     // the world map: follows its scroll
    INGAME = 2,  // battle: fast during the fly-in, then slow, with decorative objects
};

}  // namespace orbitwing
