#pragma once
// The seven player ships, "ship_1".."ship_7": symmetric hulls seen from above, nose up, each with its
// own silhouette and colour (cyan, lime, blue, magenta, red, orange, gold), cockpit, engines and glow.
// 1 x 1 unit ships on a 1.3-unit canvas, pivot at the ship's centre.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class ShipArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Ship(int id);  // 1..7; other ids draw ship 1
};

}  // namespace orbitwing
