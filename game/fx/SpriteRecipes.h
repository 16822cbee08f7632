#pragma once
// Every named sprite of the game, registered into a catalogue: ships, ducks, eggs, asteroids, saws,
// bullets, pickups, icons, particles, backdrops, UI pieces and boss previews. Rendering happens on
// first use; all recipes together take a fraction of a second.
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class SpriteRecipes {
public:
    static void RegisterAll(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
