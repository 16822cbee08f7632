#pragma once
// The parts of the ship rigs (skeletons/ske_ship_N), in each ship's colours as the "ship_N" sprites have
// them: "ship_N_hull", "_wing" (the right wing, root at the left edge), "_cockpit", "_engine", and the
// robot form's "_torso", "_head", "_arm" and "_leg" (shoulder and hip at the top) and the winged form's
// "_backwing" (root at the left edge). Each part fills the quad the rig gives it, so its canvas is that
// quad's size (the rig README lists them); drawn at twice the battle scale, because the hangar shows the
// ships large.
#include <string>
#include <vector>

#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class ShipRigArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);  // every part of the seven ships
    static const std::vector<std::string>& Parts();                     // "hull", "wing", ... "backwing"
    static eng::SpriteArt Part(int ship, const std::string& part);       // ship 1..7; an unknown part: empty art
};

}  // namespace orbitwing
