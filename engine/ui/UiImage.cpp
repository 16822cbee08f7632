/*
 * Turns a sprite, the image settings and the node's rectangle into textured quads. frame()
 * restates the sprite in canvas units, BuildGeometry hands that and the layout rectangle to
 * ImageGeometry, and Draw emits the quads with the graphic's colour. Draw reuses quads_ as scratch
 * storage, so its contents mean nothing between draws.
 */
#include "engine/ui/UiImage.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(UiImage);

void UiImage::SetSprite(std::string_view name) { sprite = SpriteLibrary::Current().Get(name); }

Vec2 UiImage::nativeSize() const { return frame().size; }

// Without a sprite, or with a pixels-per-unit that cannot be divided by, the default frame comes
// back: 100 by 100, no borders, full texture. Otherwise one factor k scales size and borders
// alike: with a reference of 100, a 64-pixel sprite at 50 pixels per unit has k = 2, so it is 128
// wide and a 10-pixel border becomes 20.
UiSpriteFrame UiImage::frame() const {
    UiSpriteFrame f;
    if (!sprite || sprite->pixelsPerUnit <= 0) return f;
    float k = Canvas::ReferencePixelsPerUnit(node()) / sprite->pixelsPerUnit;
    f.size = {sprite->rect.w * k, sprite->rect.h * k};
    f.borderLeft = static_cast<float>(sprite->border.left) * k;
    f.borderRight = static_cast<float>(sprite->border.right) * k;
    f.borderTop = static_cast<float>(sprite->border.top) * k;
    f.borderBottom = static_cast<float>(sprite->border.bottom) * k;
    f.uvMin = sprite->uvMin();
    f.uvMax = sprite->uvMax();
    return f;
}

void UiImage::SetNativeSize() {
    UiRect* r = rect();
    // Without this test the default frame's 100 by 100 would be applied to a node that has no
    // sprite.
    if (!sprite || !r) return;
    Vec2 s = nativeSize();
    r->SetSize(s.x, s.y);
}

void UiImage::BuildGeometry(std::vector<UiQuad>& out) const {
    // Cleared before the rectangle is looked up, so a node without one yields no quads instead of
    // the caller's old ones.
    out.clear();
    UiRect* r = rect();
    if (!r) return;
    UiSpriteFrame f = frame();
    Rect area = r->rect();
    switch (type) {
        case ImageType::Simple:
            // The default frame is square, so keeping its proportions without a sprite would
            // shrink a plain coloured rectangle to a square.
            ImageGeometry::Simple(f, ImageGeometry::DrawRect(f, area, preserveAspect && sprite, r->pivot()), out);
            break;
        case ImageType::Sliced:
            ImageGeometry::Sliced(f, area, out);
            break;
        case ImageType::Filled:
            ImageGeometry::Filled(f, ImageGeometry::DrawRect(f, area, preserveAspect && sprite, r->pivot()), fillMethod,
                                  fillOrigin, fillAmount, fillClockwise, out);
            break;
    }
}

void UiImage::Draw(UiDrawContext& ctx) const {
    BuildGeometry(quads_);
    TextureId tex = sprite && sprite->texture ? sprite->texture->id() : 0;
    ctx.Emit(*this, tex, quads_, drawColor(), sprite.get());
}

void UiImage::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    std::string name = sprite ? sprite->name : std::string();
    r("sprite", name);
    // The name starts as the current sprite's, so the library is asked only when reading changed
    // it; a sprite set directly stays if its own name is read back. An empty name clears the
    // sprite.
    if (r.IsReading() && name != (sprite ? sprite->name : std::string()))
        sprite = name.empty() ? nullptr : SpriteLibrary::Current().Get(name);
    r("imageType", type);  // "type" names the component in files
    r("preserveAspect", preserveAspect);
    r("fillMethod", fillMethod);
    r("fillOrigin", fillOrigin);
    r("fillAmount", fillAmount);
    r("fillClockwise", fillClockwise);
}

}  // namespace eng
