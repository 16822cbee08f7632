/*
 * Paints boss parts straight onto the caller's canvas. Larger shapes go through the canvas's Body
 * with a BodyStyle, while lights, seams and stripes are laid on top with the painter. Nothing is
 * kept between calls, so the order of the calls decides what covers what.
 */
#include "game/fx/BossKit.h"

#include <cmath>

namespace orbitwing::bosskit {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

BodyStyle Armour(Color base, float gloss) {
    BodyStyle s;
    s.base = base;
    s.outline = 0.028f;
    s.rim = 0.055f;
    s.gloss = gloss;
    s.shade = 0.45f;
    return s;
}

void Hull(ArtCanvas& c, const std::vector<Vec2>& rightSide, const BodyStyle& style) {
    c.Body(Path().MirroredX(rightSide), style);
}

void Pair(ArtCanvas& c, const std::vector<Vec2>& rightPart, const BodyStyle& style) { Sides(c, rightPart, style, true, true); }

void Sides(ArtCanvas& c, const std::vector<Vec2>& rightPart, const BodyStyle& style, bool right, bool left) {
    if (right) c.Body(Path().Polygon(rightPart), style);
    if (left) c.Body(Path().Polygon(MirrorX(rightPart)), style);
}

void Turret(ArtCanvas& c, Vec2 at, float radius, float barrel, Color metal, Color muzzle, float angleDegrees) {
    eng::Painter& p = c.P();
    p.Save();
    p.Translate(at);
    p.Rotate(angleDegrees);
    float bw = radius * 0.42f;
    // The barrel lies along +x in the turned frame and starts inside the mount, whose disc is
    // painted later and hides the root. With radius 0.2 and barrel 0.3 it runs from 0.06 to 0.5.
    c.Body(Path().RoundedRect({radius * 0.3f, -bw * 0.5f}, {radius + barrel, bw * 0.5f}, bw * 0.25f),
           Armour(Darken(metal, 0.2f), 0.0f));
    c.Body(Path().Rect({radius + barrel - bw * 0.2f, -bw * 0.65f}, {radius + barrel + bw * 0.15f, bw * 0.65f}),
           Armour(Darken(metal, 0.35f), 0.0f));
    p.Restore();
    c.Body(Path().Circle(at, radius), Armour(metal, 0.25f));
    p.FillCircle(at, radius * 0.45f, Darken(metal, 0.6f));
    // The turn ended with Restore, so the lamp's place is worked out again in the caller's frame;
    // at -90 degrees dir is (0, -1).
    Vec2 dir{std::cos(angleDegrees * eng::kDeg2Rad), std::sin(angleDegrees * eng::kDeg2Rad)};
    DrawLight(c, at + dir * (radius + barrel + bw * 0.2f), bw * 0.28f, muzzle);
}

void Core(ArtCanvas& c, Vec2 at, float radius, Color glow) {
    eng::Painter& p = c.P();
    p.FillCircle(at, radius * 1.3f, Hex(0x0C0E16));
    c.Glow(at, radius * 2.4f, glow, 0.75f);
    p.FillCircle(at, radius, Paint::Radial(at + Vec2{-radius * 0.2f, radius * 0.25f}, radius * 1.1f,
                                           {{0, Color::White()}, {0.3f, Lighten(glow, 0.55f)}, {0.75f, glow},
                                            {1, Darken(glow, 0.4f)}}));
    // The ring covers 1.04 to 1.26 radii, which leaves a thin dark edge of the 1.3 radius backing
    // disc on its outside.
    p.Stroke(Path().Circle(at, radius * 1.15f), radius * 0.22f, Hex(0x3A4050));
    p.Stroke(Path().Circle(at, radius * 1.15f), radius * 0.06f, WithAlpha(Lighten(glow, 0.3f), 0.6f));
    p.FillEllipse(at + Vec2{-radius * 0.3f, radius * 0.4f}, {radius * 0.3f, radius * 0.18f},
                  WithAlpha(Color::White(), 0.7f), 25);
}

void Seam(ArtCanvas& c, Vec2 a, Vec2 b) {
    const Color line{0.03f, 0.04f, 0.08f, 0.6f};
    c.P().Line(a, b, 0.012f, line);
    // A seam on the axis is its own mirror image, and drawing its 0.6 alpha twice would darken it
    // to about 0.84.
    if (std::fabs(a.x) > 1e-4f || std::fabs(b.x) > 1e-4f) c.P().Line({-a.x, a.y}, {-b.x, b.y}, 0.012f, line);
}

void Hazard(ArtCanvas& c, const Path& area, Color stripe, float spacing) {
    eng::Image mask = c.Mask(area);
    eng::Painter& p = c.P();
    p.Save();
    // The painter holds a pointer to the mask, so the mask has to live until Restore ends the
    // clip.
    p.SetClipMask(&mask);
    Vec2 lo, hi;
    area.Bounds(lo, hi);
    float span = (hi.x - lo.x) + (hi.y - lo.y);
    Path stripes;
    // Stripes lean right by as much as they rise, so the first starts one box height to the left
    // and meets the top left corner. The step is two spacings, paint then gap, and spacing must be
    // above zero for the loop to end.
    for (float x = lo.x - (hi.y - lo.y); x < hi.x; x += spacing * 2.0f)
        stripes.Polygon({{x, lo.y}, {x + spacing, lo.y}, {x + spacing + span, lo.y + span}, {x + span, lo.y + span}});
    p.Fill(stripes, stripe);
    p.Restore();
}

void Thruster(ArtCanvas& c, Vec2 nozzle, float width, float length, Color color) {
    DrawFlame(c, nozzle, {0, 1}, width, length, color);
}

}  // namespace orbitwing::bosskit
