#pragma once
// The effects gallery: the battle's moving pieces on one portrait screen. Three ships in their forms (one
// transforming from plane to robot and back), ducks flapping and taking hits, the laser beam over its hit
// sparks, an electric link whose particles follow its length, the explosions and the other pooled effects
// replaying, the shield bubble breathing, text in English and Vietnamese and a button. The fx-gallery
// scenario screenshots it.
namespace eng {
class Button;
class Engine;
}  // namespace eng

namespace orbitwing {

class FxGallery {
public:
    static constexpr double kReplaySeconds = 1.8;  // one-shot effects play again this often

    // What Build put on screen.
    struct Contents {
        int effects = 0;    // particle effect templates made (each may hold several systems)
        int skeletons = 0;  // animated skeletons
        int lasers = 0;     // laser renders
        int texts = 0;      // lines of text
        eng::Button* button = nullptr;  // the gallery's button (none when its layout did not load)
    };
    // Builds the gallery in the engine's active scene, registering the game's art recipes first if the
    // sprite library has none.
    static Contents Build(eng::Engine& engine);
};

}  // namespace orbitwing
