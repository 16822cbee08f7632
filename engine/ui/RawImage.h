#pragma once
// A whole texture (or the part in uvRect) stretched over a UI rectangle, drawn by its material: the
// battle backdrop scrolls and cross-fades two textures through the ScrollLerp shader this way.
// Templates name the texture by a sprite whose texture it uses.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuad.h"

namespace eng {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;  // none: a plain rectangle of its colour
    Rect uvRect{0, 0, 1, 1};                 // the part of the texture shown, in texture fractions

    // The texture of the named sprite; none (logged) when the library has no such name.
    void SetTexture(std::string_view spriteName);

    void Draw(UiDrawContext& ctx) const override;
    void Reflect(Reflector& r) override;  // Graphic's, texture (a sprite name), uvRect as [x, y, w, h]

private:
    std::string textureName_;
    mutable std::vector<UiQuad> quads_;
};

}  // namespace eng
