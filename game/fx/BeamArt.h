#pragma once
// Textures of the laser beam, white so the beam's colours tint them, both repeating seamlessly along
// their width (the Laser shader tiles them along the beam) and fading out at top and bottom:
// "fx_laser_core" (a hot core line in a soft halo, gently uneven along its length) and "fx_laser_noise"
// (wisps of energy, laid over the core and flowing faster). One unit long and half a unit across.
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class BeamArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);  // both textures, drawn on first use
};

}  // namespace orbitwing
