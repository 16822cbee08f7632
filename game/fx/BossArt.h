#pragma once
// Boss previews "boss_1".."boss_10": each boss's idle pose as one composite, facing down the screen.
// Ten silhouettes and palettes: 1 green scout, 2 crimson missile bomber, 3 blue booster cruiser,
// 4 violet orb saucer, 5 hazard-yellow saw rig, 6 teal crab, 7 magenta twin fighters, 8 white core
// cross with four gunships, 9 steel battleship, 10 black-gold dreadnought. Pivot at the centre.
// Bosses 1-5 are drawn here, 6-10 by HeavyBossArt.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class BossArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Boss(int id);  // 1..10; other ids draw boss 1
};

}  // namespace orbitwing
