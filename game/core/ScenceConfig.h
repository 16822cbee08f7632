#pragma once
// The names of the game's three scenes.
namespace orbitwing {

class ScenceConfig {
public:
    static constexpr const char* BOOT_SCENCE = "Boot";      // start-up only
    static constexpr const char* BUFFER_SCENCE = "Buffer";  // every menu view, the map, hangar and shop
    static constexpr const char* GAME_SCENCE = "Game";      // one battle
};

}  // namespace orbitwing
