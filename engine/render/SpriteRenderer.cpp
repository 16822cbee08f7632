/*
 * Places a sprite's local quads in the world: SpriteGeometry builds them about the pivot, then the
 * node's transform moves each vertex. Saving and loading go through the sprite's name rather than
 * its data.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

ENG_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }

void SpriteRenderer::SetSprite(std::string_view name) { sprite = SpriteLibrary::Current().Get(name); }

void SpriteRenderer::BuildQuads(const RenderView& /*view*/, QuadBatch& out) const {
    if (!sprite) return;
    out.texture = sprite->texture ? sprite->texture->id() : 0;
    // Quads already in the batch must not pass through this node's transform, so the loop starts
    // after them.
    size_t first = out.quads.size();
    SpriteGeometry::Build(*sprite, drawMode, size, flipX, flipY, color, out.quads);
    const Transform& t = transform();
    for (size_t i = first; i < out.quads.size(); ++i)
        for (WorldVertex& v : out.quads[i].v) v.pos = t.TransformPoint(v.pos);
}

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    std::string name = sprite ? sprite->name : std::string();
    r("sprite", name);
    // The library is asked only when the name differs, so a sprite set directly survives reading
    // back its own name.
    if (r.IsReading() && name != (sprite ? sprite->name : std::string()))
        sprite = name.empty() ? nullptr : SpriteLibrary::Current().Get(name);
    r("color", color);
    r("flipX", flipX);
    r("flipY", flipY);
    r("drawMode", drawMode);
    r("size", size);
}

}  // namespace eng
