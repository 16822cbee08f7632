#pragma once
// What the galleries are built from: nodes placed in the active scene, sprites and world text counted as
// they are made, and the stage both stand on (the battle camera over a dark field, a space picture behind
// everything on the scrolling backdrop shader).
#include <string>

#include "engine/base/Math.h"

namespace eng {
class Engine;
class Node;
class SpriteLibrary;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace orbitwing {

class GalleryBuilder {
public:
    static constexpr float kHalfHeight = 5;                 // the battle camera: 10 units from bottom to top
    static constexpr float kHalfWidth = kHalfHeight * 0.5625f;  // on the portrait 9:16 screen

    // Over the engine's sprite library, registering the game's art recipes first if it has none.
    explicit GalleryBuilder(eng::Engine& engine);

    eng::SpriteLibrary& library() const { return lib_; }
    int sprites() const { return sprites_; }  // sprite renderers made so far
    int texts() const { return texts_; }      // text renderers made so far

    // The camera, the dark field and the named backdrop, which is returned (its material is its own).
    eng::SpriteRenderer& Stage(const std::string& backdrop);
    // An empty node at a local position.
    eng::Node& Make(const std::string& name, eng::Vec3 at, eng::Node* parent = nullptr);
    // A sprite renderer drawing the named sprite (none when the library lacks it) in sorting order `order`.
    eng::SpriteRenderer& Sprite(const std::string& sprite, eng::Vec3 at, int order, eng::Node* parent = nullptr);
    // A line of world text, centred on `at`, `size` units high.
    eng::TextRenderer& Text(const std::string& text, eng::Vec3 at, float size, eng::Color color, int order,
                            eng::Node* parent = nullptr);

private:
    eng::Engine& engine_;
    eng::SpriteLibrary& lib_;
    int sprites_ = 0;
    int texts_ = 0;
};

}  // namespace orbitwing
