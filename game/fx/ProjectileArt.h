#pragma once
// Shots and missiles, all pointing up (+y) with the pivot at their centre: the player's
// "bullet_s1".."bullet_s7" family (in the colours of their ships), the ducks' "ebullet_egg",
// "ebullet_feather", the saw's "ebullet_spark", the bosses' "bbullet_orb", "bbullet_needle",
// "boss2_missile", "boss7_boomerang", the lock-on marker "lockon_reticle" and the incoming-enemy
// marker "wave_marker".
// Player shots glow in their ship's colour; enemy shots are hot pink, red and orange so they read
// against every backdrop.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class ProjectileArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
