/*
 * Takes a graphic's local quads to the world and into the view's output. Emit multiplies the
 * colour by the group opacity, fills the batch_ its calls share, then draws it either with the
 * effect material or with the graphic's active one. EmitWorld skips all of this and passes world
 * quads straight on, without applying alpha.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiShader.h"
#include "engine/ui/UiSpriteVariants.h"

namespace eng {

// The absolute value keeps the result positive for a node mirrored by a negative y scale.
float UiDrawContext::PixelsPerUnit(const Transform& t) const {
    float distance = view.projection.ToView(t.position()).z;
    return std::fabs(t.lossyScale().y) * view.projection.PixelsPerUnitAt(distance);
}

void UiDrawContext::Emit(const Graphic& g, TextureId texture, const std::vector<UiQuad>& quads, Color color,
                         const Sprite* sprite) {
    if (quads.empty()) return;
    color.a *= alpha;
    if (color.a <= 0) return;
    const Transform& t = g.transform();
    batch_.Clear();
    batch_.texture = texture;
    for (const UiQuad& u : quads) {
        Quad q;
        for (int i = 0; i < 4; ++i) q.v[i] = {t.TransformPoint({u.pos[i].x, u.pos[i].y, 0}), u.uv[i], color};
        batch_.quads.push_back(q);
    }
    const ColorEffect* effect = g.node().GetComponent<ColorEffect>();
    if (effect && effect->enabled() && (effect->colorFactor > 0 || effect->greyFactor > 0)) {
        Material& m = g.effectMaterial();
        m.SetFloat("_ColorFactor", effect->colorFactor);
        m.SetFloat("_GreyFactor", effect->greyFactor);
        m.SetColor("_EffectColor", effect->effectColor);
        std::shared_ptr<const Sprite> grey, white;
        if (sprite && effect->greyFactor > 0) grey = UiSpriteVariants::Grey(*sprite);
        if (sprite && effect->colorFactor > 0) white = UiSpriteVariants::Silhouette(*sprite);
        // Both textures are set even when null, so no copy from an earlier draw can remain in the
        // material. Text passes no sprite and gets null for both.
        m.SetTexture("_GreyTex", grey ? grey->texture : nullptr);
        m.SetTexture("_WhiteTex", white ? white->texture : nullptr);
        UiShader::Draw(m, batch_, out);
        return;
    }
    const Material& m = g.activeMaterial();
    ShaderRegistry::Find(m.shader())(m, batch_, out);
}

void UiDrawContext::EmitWorld(TextureId texture, Blend blend, const std::vector<Quad>& quads) {
    for (const Quad& q : quads) out.AddQuad(texture, blend, q);
}

}  // namespace eng
