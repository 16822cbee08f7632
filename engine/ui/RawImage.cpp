/*
 * Draws one quad over the graphic's rectangle. The sprite name behind the texture is kept beside
 * it, so Reflect can write it out and tell on reading whether it changed.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(RawImage);

void RawImage::SetTexture(std::string_view spriteName) {
    std::shared_ptr<const Sprite> s = SpriteLibrary::Current().Get(spriteName);
    texture = s ? s->texture : nullptr;
    // An unknown name is not kept, so Reflect does not write it out later.
    textureName_ = s ? std::string(spriteName) : std::string();
}

void RawImage::Draw(UiDrawContext& ctx) const {
    UiRect* r = rect();
    if (!r) return;
    Rect a = r->rect();
    UiQuad q;
    q.pos[0] = {a.x, a.y};
    q.pos[1] = {a.x + a.w, a.y};
    q.pos[2] = {a.x + a.w, a.y + a.h};
    q.pos[3] = {a.x, a.y + a.h};
    q.uv[0] = {uvRect.x, uvRect.y};
    q.uv[1] = {uvRect.x + uvRect.w, uvRect.y};
    q.uv[2] = {uvRect.x + uvRect.w, uvRect.y + uvRect.h};
    q.uv[3] = {uvRect.x, uvRect.y + uvRect.h};
    // The buffer is a member so its storage is reused from draw to draw.
    quads_.assign(1, q);
    ctx.Emit(*this, texture ? texture->id() : 0, quads_, drawColor());
}

void RawImage::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    std::string name = textureName_;
    r("texture", name);
    // A repeated name skips the lookup and leaves the current texture alone.
    if (r.IsReading() && name != textureName_) {
        if (name.empty()) {
            texture = nullptr;
            textureName_.clear();
        } else {
            SetTexture(name);
        }
    }
    Vec4 uv{uvRect.x, uvRect.y, uvRect.w, uvRect.h};
    r("uvRect", uv);
    uvRect = {uv.x, uv.y, uv.z, uv.w};
}

}  // namespace eng
