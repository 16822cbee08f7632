#pragma once
// A sprite in a UI rectangle (the UI image; eng::Image is a picture of the art toolkit): stretched to it (simple), 9-sliced so its borders keep their size
// (sliced, from the sprite's border), or partly shown (filled: a bar growing from one side, or a sweep
// round the centre from one edge, by fillAmount 0..1). Without a sprite it is a plain rectangle of its
// colour. Sizes in canvas units: a sprite's native size is its pixels × the canvas's reference pixels
// per unit (100) / the sprite's own pixels per unit.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiSpriteFrame.h"

namespace eng {

class UiImage : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;          // simple and filled: keep the sprite's proportions inside the rect
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;                   // see ImageGeometry::Filled
    float fillAmount = 1;
    bool fillClockwise = true;

    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }  // none: a plain rectangle
    // The sprite of that name from the sprite library; none (logged) when the library has no such name.
    void SetSprite(std::string_view name);
    // Sizes the rectangle to the sprite's native size (nothing without a sprite).
    void SetNativeSize();
    // The sprite's native size in canvas units ((100, 100) without a sprite).
    Vec2 nativeSize() const;
    UiSpriteFrame frame() const;  // the sprite as image geometry measures it, in canvas units
    // The quads of the current settings in the node's own space.
    void BuildGeometry(std::vector<UiQuad>& out) const;

    void Draw(UiDrawContext& ctx) const override;
    void Reflect(Reflector& r) override;  // Graphic's, sprite (a name), imageType, preserveAspect, fill settings

private:
    mutable std::vector<UiQuad> quads_;
};

}  // namespace eng
