/*
 * Builds a textured strip along a list of points, turned to face along the camera's view
 * direction. The points are brought to world space and measured, each gets a sideways offset, and
 * each pair of neighbours becomes one quad. Width, colour and the u coordinate all follow the
 * distance travelled, not the point index. Fewer than two points, or a line without length, add no
 * quads.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(LineRenderer);

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0) return;
    // Growing past the end fills the gap with default points: index 5 on a list of two makes six
    // points, of which 2 to 4 are still unset.
    if (static_cast<size_t>(index) >= points.size()) points.resize(static_cast<size_t>(index) + 1);
    points[static_cast<size_t>(index)] = p;
}

void LineRenderer::BuildQuads(const RenderView& view, QuadBatch& out) const {
    if (points.size() < 2) return;
    const Material& m = activeMaterial();
    const Texture* tex = m.GetTexture("_MainTex");
    out.texture = tex ? tex->id() : 0;

    // A copy, since points must stay in local space. Only positions are transformed, so the node's
    // scale does not change the widths.
    std::vector<Vec3> world(points);
    if (!useWorldSpace)
        for (Vec3& p : world) p = transform().TransformPoint(p);
    std::vector<float> along(world.size(), 0);
    for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + (world[i] - world[i - 1]).Length();
    float total = along.back();
    // Protects the divisions by total below when all points coincide.
    if (total <= 1e-9f) return;

    // The across direction of each segment: perpendicular to it and to the view, on its left.
    Vec3 viewDir = view.projection.forward();
    auto across = [&](size_t seg) {
        Vec3 d = (world[seg + 1] - world[seg]).Normalized();
        return Vec3::Cross(viewDir, d).Normalized();  // to the left of the direction
    };
    std::vector<Vec3> offsets(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        Vec3 n;
        if (i == 0) n = across(0);
        else if (i + 1 == world.size()) n = across(i - 1);
        else {
            Vec3 a = across(i - 1), b = across(i);
            Vec3 mid = (a + b).Normalized();
            // c is the cosine of half the turn: a right angle gives 0.71 and a stretch of 1.41,
            // and beyond a turn of 120 degrees the limit of 2 holds.
            float c = Vec3::Dot(mid, a);
            // Mitre: keep the strip's width across both segments, up to twice the width at sharp turns.
            n = mid.Length() > 0 ? mid * (1.0f / std::max(c, 0.5f)) : a;
        }
        // Points at distances 0, 3 and 4 get t = 0, 0.75 and 1; a width going from 1 to 0 is then
        // 0.25 at the middle point, 0.125 to each side.
        float t = along[i] / total;
        offsets[i] = n * (Lerp(startWidth, endWidth, t) * 0.5f);
    }
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        float t0 = along[i] / total, t1 = along[i + 1] / total;
        Color c0 = Color::Lerp(startColor, endColor, t0), c1 = Color::Lerp(startColor, endColor, t1);
        Quad q;
        // Both quads at an inner point use the same offset, so the strip has no gap or overlap at
        // the joint.
        q.v[0] = {world[i] - offsets[i], {t0, 0}, c0};
        q.v[1] = {world[i + 1] - offsets[i + 1], {t1, 0}, c1};
        q.v[2] = {world[i + 1] + offsets[i + 1], {t1, 1}, c1};
        q.v[3] = {world[i] + offsets[i], {t0, 1}, c0};
        out.quads.push_back(q);
    }
}

void LineRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("points", points);
    r("startWidth", startWidth);
    r("endWidth", endWidth);
    r("startColor", startColor);
    r("endColor", endColor);
    r("useWorldSpace", useWorldSpace);
}

}  // namespace eng
