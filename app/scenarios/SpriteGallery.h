#pragma once
// The sprite gallery: every sprite of the game's art on one portrait screen, with the renderer's
// features around them: a 9-slice panel at two sizes, a ship and its flipped twin, tinted copies, a
// line, world text labels, and the scrolling, cross-fading backdrop. The desktop build shows it until
// the game boots into its menus; the sprite-gallery scenario screenshots it.
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace orbitwing {

class SpriteGallery {
public:
    // What Build put on screen.
    struct Contents {
        std::vector<std::string> sprites;  // every sprite shown in the grid, in grid order
        int renderers = 0;                 // renderers made
    };
    // Builds the gallery in the engine's active scene, from the sprite library's art.
    static Contents Build(eng::Engine& engine);
};

}  // namespace orbitwing
