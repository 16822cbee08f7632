#pragma once
// The other enemies: eggs "egg_1".."egg_4" (white, blue, pink, gold, speckled), rocks
// "asteroid_1".."asteroid_4" (jittered radial polygons with craters; each carries its collider
// outline traced from its alpha), and the saw enemy's parts "saw_body_1".."saw_body_3" (armoured hubs
// in three colours) and "saw_blade_1".."saw_blade_2" (12-tooth blades). Pivots at the centres.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class EnemyArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Egg(int id);       // 1..4
    static eng::SpriteArt Asteroid(int id);  // 1..4
    static eng::SpriteArt SawBody(int id);   // 1..3
    static eng::SpriteArt SawBlade(int id);  // 1..2
};

}  // namespace orbitwing
