#pragma once
// Large decorative objects that drift down behind a battle: planets "decor_planet_1".."4" (banded or
// cratered discs, some ringed) and stations "decor_station_1".."2", each also as a "_blur" variant (the
// same picture box-blurred, for the far, out-of-focus layer). 256 x 256 pixels, pivot at the centre.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class DecorArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Planet(int id, bool blurred);   // 1..4
    static eng::SpriteArt Station(int id, bool blurred);  // 1..2
};

}  // namespace orbitwing
