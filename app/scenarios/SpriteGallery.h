#pragma once
// The sprite gallery: every sprite of the game's art, a page of thirty at a time, under a band that shows
// the renderer's features: a 9-slice panel at two sizes, a sliced progress bar, a ship and its flipped
// twin, tinted copies, a line, world text labels, and the scrolling, cross-fading backdrop. The desktop
// build shows it until the game boots into its menus; the sprite-gallery scenario screenshots it.
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace orbitwing {

class SpriteGallery {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 6;
    static constexpr double kSecondsPerPage = 3.0;  // pages turn by themselves

    // What Build put on screen.
    struct Contents {
        std::vector<std::string> sprites;  // every sprite of the grid, in page order
        int pages = 0;
        int renderers = 0;                 // renderers made
    };
    // Builds the gallery in the engine's active scene, registering the game's art recipes first if the
    // sprite library has none.
    static Contents Build(eng::Engine& engine);
    // The sprite names in gallery order: families together (ships, ducks, enemies, bosses, shots, pickups,
    // interface, particles, backdrops), each family sorted.
    static std::vector<std::string> Order(std::vector<std::string> names);
};

}  // namespace orbitwing
