#pragma once
// The scene's sprites by name (reward icons, stars, pickups, previews). It holds the sprites the scene
// lists and, unless told otherwise, every sprite of the game's art catalogue; each is drawn on its first
// Get. A name it does not hold logs "SPRITE LIB KEY: " + name and gives none.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonMono.h"

namespace eng {
struct Sprite;
}

namespace orbitwing {

class SpriteLib : public SingletonMono<SpriteLib> {
public:
    std::vector<std::string> sprites;  // names the scene lists
    bool wholeCatalogue = true;        // also every name of the art catalogue
    // Name to sprite; a held name maps to none until its first Get draws it.
    std::map<std::string, std::shared_ptr<const eng::Sprite>, std::less<>> dic;

    // The sprite of that name, or none (logged) when the library does not hold it.
    std::shared_ptr<const eng::Sprite> Get(std::string_view name);

    void Reflect(eng::Reflector& r) override;  // sprites, wholeCatalogue

protected:
    void OnAwake() override;  // fills dic with the names it holds
};

}  // namespace orbitwing
