#pragma once
// The support robots and their cards: "robot_1".."robot_7", a robot in its ship's colour (cyan, lime,
// blue, magenta, red, orange, gold) standing ready, each with its own head and shoulders; and
// "card_1".."card_7", the collectable card with the robot's portrait in a frame of that colour.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class RobotArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Robot(int id);  // 1..7
    static eng::SpriteArt Card(int id);   // 1..7
};

}  // namespace orbitwing
