/*
 * Provides the colour arithmetic and small ready-made parts that sprite drawings are put together
 * from. The drawing helpers layer gradients, clip masks and glows on an ArtCanvas, and those that
 * alter the painter's state wrap the change in Save and Restore, so the caller's transform, blend
 * and clip survive. The two point helpers work on plain lists and build outlines that can be
 * joined into one closed hull.
 */
#include "game/fx/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace orbitwing {

using eng::Color;
using eng::Vec2;

Color Hex(uint32_t rgb, float alpha) {
    // For example 0x1C3C9A gives 28, 60 and 154 over 255, about 0.11, 0.24 and 0.60. Bits above
    // the low 24 are ignored.
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

Color Lighten(Color c, float t) {
    Color m = Mix(c, Color::White(), t);
    // The mix also pulls alpha towards White's, so the original is put back.
    m.a = c.a;
    return m;
}

Color Darken(Color c, float t) {
    Color m = Mix(c, Color{0.02f, 0.02f, 0.06f, 1.0f}, t);
    m.a = c.a;
    return m;
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void DrawFlame(ArtCanvas& c, Vec2 nozzle, Vec2 direction, float width, float length, Color color) {
    eng::Painter& p = c.P();
    // The drop below is drawn pointing down, so 90 degrees are added: direction (0, -1) gives -90
    // + 90 = 0, and (1, 0) gives 90, which turns down into right.
    float angle = std::atan2(direction.y, direction.x) * eng::kRad2Deg + 90.0f;
    p.Save();
    p.Translate(nozzle);
    p.Rotate(angle);
    p.SetBlend(eng::ImageBlend::Additive);
    auto drop = [](float w, float len) {
        return eng::Path()
            .MoveTo({-w * 0.5f, 0.0f})
            .CubicTo({-w * 0.55f, -len * 0.35f}, {-w * 0.12f, -len * 0.8f}, {0.0f, -len})
            .CubicTo({w * 0.12f, -len * 0.8f}, {w * 0.55f, -len * 0.35f}, {w * 0.5f, 0.0f})
            .Close();
    };
    p.Fill(drop(width, length), eng::Paint::Linear({0, 0}, {0, -length}, {{0, WithAlpha(color, 0.95f)},
                                                                           {0.5f, WithAlpha(color, 0.45f)},
                                                                           {1, WithAlpha(color, 0.0f)}}));
    Color core = Lighten(color, 0.75f);
    p.Fill(drop(width * 0.5f, length * 0.55f),
           eng::Paint::Linear({0, 0}, {0, -length * 0.55f}, {{0, WithAlpha(Color::White(), 1.0f)},
                                                              {0.4f, WithAlpha(core, 0.8f)},
                                                              {1, WithAlpha(core, 0.0f)}}));
    p.Restore();
    // Drawn after Restore because nozzle is in the caller's frame; inside the block the
    // translation would be applied twice. The offset scales with direction's length, which is why
    // a unit vector is needed.
    c.Glow(nozzle + direction * (length * 0.15f), width * 1.3f, color, 0.55f);
}

void DrawCanopy(ArtCanvas& c, Vec2 centre, Vec2 radii, Color tint) {
    eng::Painter& p = c.P();
    eng::Path glass = eng::Path().Ellipse(centre, radii);
    Color deep = Darken(tint, 0.82f);
    p.Fill(glass, eng::Paint::Linear({0, centre.y + radii.y}, {0, centre.y - radii.y},
                                     {{0, Mix(Lighten(tint, 0.55f), Color::White(), 0.2f)},
                                      {0.35f, Darken(tint, 0.35f)},
                                      {1, deep}}));
    eng::Image mask = c.Mask(glass);
    p.Save();
    p.SetClipMask(&mask);
    p.Fill(eng::Path().Ellipse(centre + Vec2{-radii.x * 0.3f, radii.y * 0.38f}, {radii.x * 0.35f, radii.y * 0.42f}, -18),
           WithAlpha(Color::White(), 0.55f));
    p.Fill(eng::Path().Ellipse(centre + Vec2{radii.x * 0.35f, -radii.y * 0.45f}, {radii.x * 0.22f, radii.y * 0.2f}),
           WithAlpha(Lighten(tint, 0.5f), 0.35f));
    p.Restore();
    // The frame is stroked once the clip is gone, so its full width shows. Radii of 0.2 and 0.3
    // give 0.2 x 0.28 + 0.006 = 0.062 units.
    p.Stroke(glass, std::min(radii.x, radii.y) * 0.28f + 0.006f, Color{0.06f, 0.07f, 0.11f, 1.0f});
}

void DrawLight(ArtCanvas& c, Vec2 centre, float radius, Color color) {
    // The halo goes first so that the lamp is painted over its middle.
    c.Glow(centre, radius * 3.0f, color, 0.7f);
    c.P().FillCircle(centre, radius, eng::Paint::Radial(centre, radius, Color::White(), Lighten(color, 0.2f)));
}

void DrawNozzle(ArtCanvas& c, Vec2 centre, float width, float height, Color metal) {
    eng::Path ring = eng::Path().RoundedRect(centre - Vec2{width * 0.5f, height * 0.5f},
                                             centre + Vec2{width * 0.5f, height * 0.5f}, height * 0.45f);
    // The values fill BodyStyle by position: outline, rim, shade, light, then gloss 0 for no
    // highlight. Reordering that struct's fields would change this look.
    c.Body(ring, BodyStyle{Darken(metal, 0.25f), 0.016f, 0.012f, 0.5f, 0.2f, 0.0f});
    // The opening reaches 0.28 of the height below the centre but only 0.12 above, leaving a
    // thicker lip at the top.
    c.P().Fill(eng::Path().RoundedRect(centre - Vec2{width * 0.32f, height * 0.28f},
                                       centre + Vec2{width * 0.32f, height * 0.12f}, height * 0.2f),
               Color{0.04f, 0.04f, 0.07f, 1.0f});
}

void AppendQuad(std::vector<Vec2>& out, Vec2 a, Vec2 control, Vec2 b, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // steps must be at least 1, as it is the divisor. With 8 steps, nine points are computed.
        float t = static_cast<float>(i) / static_cast<float>(steps), u = 1.0f - t;
        Vec2 p = a * (u * u) + control * (2 * u * t) + b * (t * t);
        // Points closer than 1e-5 units to the last one are dropped, so a curve starting where the
        // previous one ended adds no duplicate corner.
        if (!out.empty() && (out.back() - p).SqrLength() < 1e-10f) continue;
        out.push_back(p);
    }
}

std::vector<Vec2> MirrorX(std::vector<Vec2> points) {
    for (Vec2& p : points) p.x = -p.x;
    // Mirroring flips the winding and reversing restores it: (1, 2), (3, 0) becomes (-3, 0), (-1,
    // 2), which can be appended to the right-hand side to close a hull.
    std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace orbitwing
