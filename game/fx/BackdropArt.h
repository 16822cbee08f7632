#pragma once
// The scrolling space backdrops "bg_space_1".."bg_space_4": 512 x 1024 pixels that tile vertically
// without a seam (nebula noise periodic in y, stars wrapped across the edge), in four hues: blue,
// violet, ember and emerald. Kept dim so ships and shots stay readable on top. The width spans the
// 5.625-unit battle view (about 91 pixels per unit); pivot at the centre.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class BackdropArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Space(int id);  // 1..4
    static eng::SpriteFrame Frame();      // the size, pivot and scale every backdrop has
};

}  // namespace orbitwing
