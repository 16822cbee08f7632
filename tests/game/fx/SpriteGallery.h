#pragma once
// Test helper: lays every sprite of a catalogue on a dark contact sheet with a grid and its name,
// collider outlines in green and 9-slice borders in magenta, so the art can be looked at in one picture.
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing::testing {

class SpriteGallery {
public:
    // One cell per name, in the order given; large sprites are shrunk to fit their cell.
    static eng::Image Build(eng::SpriteCatalogue& catalogue, const std::vector<std::string>& names, int cellSize = 200,
                            int columns = 10);
};

}  // namespace orbitwing::testing
