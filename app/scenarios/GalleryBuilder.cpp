/*
 * Creates the nodes, sprites and texts of a gallery and counts the renderers as it goes. Sprite
 * and Text both go through Make, which places the node, and Stage builds the camera and backdrop
 * from the same pieces. The constructor prepares the sprite library first, so sprites can be
 * looked up from then on.
 */
#include "app/scenarios/GalleryBuilder.h"

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/fx/SpriteRecipes.h"

namespace orbitwing {

namespace {

// The empty-catalogue test keeps a second builder on the same engine from registering the recipes
// again.
eng::SpriteLibrary& WithArt(eng::SpriteLibrary& lib) {
    if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
    return lib;
}

}  // namespace

GalleryBuilder::GalleryBuilder(eng::Engine& engine) : engine_(engine), lib_(WithArt(engine.renderSystem().sprites())) {}

eng::SpriteRenderer& GalleryBuilder::Stage(const std::string& backdrop) {
    Make("Main Camera", {0, 0, -10}).AddComponent<eng::Camera>().orthographicSize = kHalfHeight;
    engine_.clearColor = {0.01f, 0.01f, 0.04f, 1};
    // Sorting layer -100 keeps the backdrop behind everything on higher layers. It counts as one
    // of sprites().
    eng::SpriteRenderer& bg = Sprite(backdrop, {0, 0, 5}, 0);
    bg.sortingLayer = -100;
    bg.material().SetShader("ScrollLerp");
    return bg;
}

eng::Node& GalleryBuilder::Make(const std::string& name, eng::Vec3 at, eng::Node* parent) {
    eng::Node& n = eng::Node::Create(name, parent);
    n.transform().SetLocalPosition(at);
    return n;
}

eng::SpriteRenderer& GalleryBuilder::Sprite(const std::string& sprite, eng::Vec3 at, int order, eng::Node* parent) {
    auto& r = Make(sprite, at, parent).AddComponent<eng::SpriteRenderer>();
    // A sprite missing from the library still leaves a renderer, and still counts.
    r.sprite = lib_.Get(sprite);
    r.sortingOrder = order;
    ++sprites_;
    return r;
}

eng::TextRenderer& GalleryBuilder::Text(const std::string& text, eng::Vec3 at, float size, eng::Color color, int order,
                                        eng::Node* parent) {
    auto& t = Make("text " + text, at, parent).AddComponent<eng::TextRenderer>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.sortingOrder = order;
    ++texts_;
    return t;
}

}  // namespace orbitwing
