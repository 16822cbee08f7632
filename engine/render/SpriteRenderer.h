#pragma once
// Draws a sprite at its node: tinted by colour, flipped by flipX/flipY or a negative scale, simple or
// sliced to a size (progress bars and panels stretch their middle, not their corners).
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;  // none: draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, used when sliced

    // Shows a sprite (none: draws nothing).
    void SetSprite(std::shared_ptr<const Sprite> value);
    // Shows the sprite of that name from the sprite library; none when the library has no such name.
    void SetSprite(std::string_view name);

    void BuildQuads(const RenderView& view, QuadBatch& out) const override;
    void Reflect(Reflector& r) override;  // sprite (by name), color, flipX, flipY, drawMode, size
};

}  // namespace eng
