/*
 * Draws the seven player ships from vector shapes and registers a drawing function for each under
 * its name. Each ship is painted from back to front on a canvas of its own: flames, wings and
 * pods, then the hull over their inner ends, stripes clipped to the hull, and nozzles and canopy
 * on top. The glow behind the ship is added last, before Finish delivers the sprite. Positive y
 * points to the nose, and x = 0 is the line of symmetry.
 */
#include "game/fx/ShipArt.h"

#include <string>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

const Color kHullWhite = Hex(0xD8E2EE);
const Color kGunmetal = Hex(0x4A5468);
// Partly transparent, so a seam darkens whatever colour lies under it and suits every ship.
const Color kDarkLine = {0.05f, 0.06f, 0.10f, 0.55f};

// A body style in the ship's colour.
BodyStyle Style(Color base, float gloss = 0.2f) {
    // Only colour and gloss are set; the other fields keep the defaults of BodyStyle.
    BodyStyle s;
    s.base = base;
    s.gloss = gloss;
    return s;
}

// A mirrored pair of shapes given by their right-hand points.
void BodyPair(ArtCanvas& c, const std::vector<Vec2>& right, const BodyStyle& s) {
    c.Body(Path().Polygon(right), s);
    // The two sides stay separate bodies, since wings need not meet in the middle: {0.47, -0.22}
    // is repeated at {-0.47, -0.22}. A hull uses MirroredX instead, which joins both halves in one
    // path.
    c.Body(Path().Polygon(MirrorX(right)), s);
}

// Thin panel seam across a part, symmetric.
void SeamPair(ArtCanvas& c, Vec2 a, Vec2 b) {
    c.P().Line(a, b, 0.01f, kDarkLine);
    c.P().Line({-a.x, a.y}, {-b.x, b.y}, 0.01f, kDarkLine);
}

// Accent stripe clipped to a hull.
void Stripe(ArtCanvas& c, const Path& hull, const std::vector<Vec2>& band, Color color) {
    // The painter gets a pointer to this image, so it has to live until the clip is taken off
    // again.
    eng::Image mask = c.Mask(hull);
    // Without this pair of Save and Restore, the parts painted later would also be cut to this
    // hull.
    c.P().Save();
    c.P().SetClipMask(&mask);
    // A band may reach past the hull, and the mask trims it: the cross stripe of ship 4 goes out
    // to x = 0.15, where its hull ends at about 0.14.
    c.P().Fill(Path().MirroredX(band), color);
    c.P().Restore();
}

eng::SpriteArt Ship1() {  // cyan arrow: classic delta, single engine, starter ship
    const Color main = Hex(0x2EE6FF);
    ArtCanvas c(1.3f, 1.3f);
    DrawFlame(c, {0, -0.38f}, {0, -1}, 0.14f, 0.26f, Hex(0x49D8FF));
    // The wing roots start at x = 0.07 and 0.10, inside the hull's edge at about 0.11 there, so
    // the hull painted later hides the joint. Moving them outward would open a gap.
    BodyPair(c, {{0.07f, 0.16f}, {0.47f, -0.22f}, {0.48f, -0.33f}, {0.33f, -0.30f}, {0.10f, -0.28f}}, Style(main));
    BodyPair(c, {{0.40f, -0.12f}, {0.45f, 0.0f}, {0.47f, -0.2f}}, Style(Lighten(main, 0.2f)));
    SeamPair(c, {0.14f, 0.02f}, {0.40f, -0.25f});
    std::vector<Vec2> side;
    // The side runs from the nose on the centre line down to the tail. Each curve has to start
    // where the one before ended, here at {0.13, 0.02}, or the outline gets a kink.
    AppendQuad(side, {0, 0.54f}, {0.10f, 0.36f}, {0.13f, 0.02f});
    AppendQuad(side, {0.13f, 0.02f}, {0.14f, -0.2f}, {0.08f, -0.38f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(kHullWhite, 0.25f));
    Stripe(c, hull, {{0, 0.36f}, {0.05f, 0.34f}, {0.05f, -0.3f}, {0, -0.3f}}, WithAlpha(main, 0.9f));
    // Painted after the flame and the hull, so the flame seems to come out of the nozzle.
    DrawNozzle(c, {0, -0.37f}, 0.13f, 0.05f, kGunmetal);
    DrawCanopy(c, {0, 0.18f}, {0.055f, 0.12f}, Hex(0x46C8FF));
    DrawLight(c, {0.46f, -0.30f}, 0.014f, Hex(0x7CF3FF));
    DrawLight(c, {-0.46f, -0.30f}, 0.014f, Hex(0x7CF3FF));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

eng::SpriteArt Ship2() {  // lime dart: slim, forward-swept wings, twin fins and engines
    const Color main = Hex(0x8CF03C);
    ArtCanvas c(1.3f, 1.3f);
    // Flames, nozzles and lights are not mirrored by their helpers and are placed once for each
    // side. The engines' x = 0.055 therefore stands in four calls, two here and two at the
    // nozzles, which must change together.
    DrawFlame(c, {0.055f, -0.38f}, {0, -1}, 0.08f, 0.22f, Hex(0xB8FF5A));
    DrawFlame(c, {-0.055f, -0.38f}, {0, -1}, 0.08f, 0.22f, Hex(0xB8FF5A));
    // The fins are darker and painted before the wings, which makes them look as if they lay
    // underneath.
    BodyPair(c, {{0.06f, -0.34f}, {0.24f, -0.44f}, {0.20f, -0.30f}, {0.07f, -0.16f}}, Style(Darken(main, 0.25f)));
    BodyPair(c, {{0.08f, -0.26f}, {0.40f, 0.04f}, {0.47f, 0.06f}, {0.46f, -0.04f}, {0.22f, -0.22f}, {0.10f, -0.30f}}, Style(main));
    SeamPair(c, {0.12f, -0.20f}, {0.43f, 0.02f});
    std::vector<Vec2> side;
    AppendQuad(side, {0, 0.58f}, {0.06f, 0.40f}, {0.09f, 0.10f});
    AppendQuad(side, {0.09f, 0.10f}, {0.11f, -0.20f}, {0.09f, -0.37f});
    // Lies on the straight tail edge at y = -0.37; moved up or down it would cut a notch into the
    // tail or add a spur.
    side.push_back({0.03f, -0.37f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0x3C4A3A), 0.25f));
    Stripe(c, hull, {{0, 0.50f}, {0.03f, 0.44f}, {0.08f, 0.02f}, {0.02f, 0.02f}, {0, 0.04f}}, WithAlpha(main, 0.85f));
    DrawNozzle(c, {0.055f, -0.37f}, 0.07f, 0.04f, kGunmetal);
    DrawNozzle(c, {-0.055f, -0.37f}, 0.07f, 0.04f, kGunmetal);
    DrawCanopy(c, {0, 0.12f}, {0.045f, 0.13f}, Hex(0xC9FF6E));
    DrawLight(c, {0.44f, 0.03f}, 0.013f, Hex(0xD8FF9A));
    DrawLight(c, {-0.44f, 0.03f}, 0.013f, Hex(0xD8FF9A));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

eng::SpriteArt Ship3() {  // blue bulwark: wide body, straight wings, wingtip cannon pods, twin engines
    const Color main = Hex(0x3D7BFF);
    ArtCanvas c(1.3f, 1.3f);
    DrawFlame(c, {0.09f, -0.36f}, {0, -1}, 0.1f, 0.24f, Hex(0x5EA8FF));
    DrawFlame(c, {-0.09f, -0.36f}, {0, -1}, 0.1f, 0.24f, Hex(0x5EA8FF));
    DrawFlame(c, {0.40f, -0.30f}, {0, -1}, 0.06f, 0.13f, Hex(0x5EA8FF));
    DrawFlame(c, {-0.40f, -0.30f}, {0, -1}, 0.06f, 0.13f, Hex(0x5EA8FF));
    // The wings end at x = 0.38, under the pods, whose inner edge is at 0.40 - 0.06 = 0.34.
    BodyPair(c, {{0.14f, 0.06f}, {0.38f, 0.02f}, {0.38f, -0.2f}, {0.14f, -0.24f}}, Style(main));
    SeamPair(c, {0.2f, -0.02f}, {0.2f, -0.2f});
    SeamPair(c, {0.28f, -0.0f}, {0.28f, -0.2f});
    // The sign s places the right pod and then the left one. Just the centre 0.40 is multiplied by
    // it; the barrel's half width of 0.018 is not, so the first corner stays the left one: 0.382
    // to 0.418 on the right, -0.418 to -0.382 on the left.
    for (float s : {1.0f, -1.0f}) {
        c.Body(Path().Capsule({0.40f * s, -0.27f}, {0.40f * s, 0.16f}, 0.06f), Style(kHullWhite));
        c.Body(Path().Rect({0.40f * s - 0.018f, 0.16f}, {0.40f * s + 0.018f, 0.30f}), Style(kGunmetal, 0));
        DrawLight(c, {0.40f * s, 0.05f}, 0.016f, Hex(0x8FC4FF));
    }
    std::vector<Vec2> side;
    AppendQuad(side, {0, 0.46f}, {0.16f, 0.44f}, {0.18f, 0.16f});
    AppendQuad(side, {0.18f, 0.16f}, {0.19f, -0.18f}, {0.15f, -0.36f});
    side.push_back({0.03f, -0.36f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0xB9C7DC), 0.25f));
    Stripe(c, hull, {{0, 0.46f}, {0.1f, 0.46f}, {0.1f, 0.40f}, {0, 0.34f}}, WithAlpha(main, 0.9f));
    Stripe(c, hull, {{0.11f, 0.1f}, {0.2f, 0.1f}, {0.2f, -0.3f}, {0.11f, -0.3f}}, WithAlpha(Darken(main, 0.2f), 0.9f));
    DrawNozzle(c, {0.09f, -0.35f}, 0.1f, 0.05f, kGunmetal);
    DrawNozzle(c, {-0.09f, -0.35f}, 0.1f, 0.05f, kGunmetal);
    DrawCanopy(c, {0, 0.22f}, {0.08f, 0.1f}, Hex(0x62B0FF));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

eng::SpriteArt Ship4() {  // magenta crescent: bat wings curling forward, plasma orb in the nose, rocket pods
    const Color main = Hex(0xFF3CD2);
    ArtCanvas c(1.3f, 1.3f);
    DrawFlame(c, {0, -0.36f}, {0, -1}, 0.12f, 0.24f, Hex(0xFF6BE6));
    std::vector<Vec2> wing;
    // Four curves joined end to end. The first runs out to the tip at y = 0.22, further forward
    // than the root at 0.08, which gives the forward curl; the other three come back along a
    // scalloped rear edge.
    AppendQuad(wing, {0.08f, 0.08f}, {0.34f, 0.02f}, {0.49f, 0.22f});
    AppendQuad(wing, {0.49f, 0.22f}, {0.46f, -0.06f}, {0.36f, -0.14f});
    AppendQuad(wing, {0.36f, -0.14f}, {0.28f, -0.18f}, {0.26f, -0.30f});
    AppendQuad(wing, {0.26f, -0.30f}, {0.16f, -0.22f}, {0.08f, -0.26f});
    BodyPair(c, wing, Style(main));
    SeamPair(c, {0.12f, -0.02f}, {0.44f, 0.15f});
    for (float s : {1.0f, -1.0f}) {
        c.Body(Path().Capsule({0.28f * s, -0.12f}, {0.28f * s, 0.06f}, 0.035f), Style(kHullWhite));
        c.P().FillCircle({0.28f * s, 0.07f}, 0.02f, Hex(0xFF5A5A));
    }
    std::vector<Vec2> side;
    AppendQuad(side, {0, 0.44f}, {0.13f, 0.42f}, {0.14f, 0.16f});
    AppendQuad(side, {0.14f, 0.16f}, {0.15f, -0.16f}, {0.07f, -0.37f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0x40304E), 0.25f));
    Stripe(c, hull, {{0, -0.02f}, {0.15f, -0.02f}, {0.15f, -0.07f}, {0, -0.07f}}, WithAlpha(main, 0.9f));
    DrawNozzle(c, {0, -0.36f}, 0.12f, 0.05f, kGunmetal);
    // The plasma chamber: a glowing orb set into the nose.
    c.Glow({0, 0.30f}, 0.2f, main, 0.8f);
    // The ball covers the middle of the glow, and the dark ring painted next covers the ball's
    // edge. The gradient is centred 0.02 to the left of and above the ball's centre, which puts
    // the highlight off centre.
    c.P().FillCircle({0, 0.30f}, 0.085f, Paint::Radial({-0.02f, 0.32f}, 0.09f, {{0, Color::White()},
                                                                                {0.45f, Hex(0xFF9BEF)},
                                                                                {1, Hex(0xC0179A)}}));
    c.P().Stroke(Path().Circle({0, 0.30f}, 0.085f), 0.02f, Hex(0x1A0F22));
    DrawCanopy(c, {0, 0.06f}, {0.06f, 0.09f}, Hex(0xFF8AE8));
    c.GlowBehind(0.08f, main, 0.5f);
    return c.Finish();
}

eng::SpriteArt Ship5() {  // red lance: needle nose ending in the laser emitter, swept rear wings
    const Color main = Hex(0xFF3B3B);
    ArtCanvas c(1.3f, 1.3f);
    DrawFlame(c, {0.07f, -0.40f}, {0, -1}, 0.1f, 0.26f, Hex(0xFF7A3B));
    DrawFlame(c, {-0.07f, -0.40f}, {0, -1}, 0.1f, 0.26f, Hex(0xFF7A3B));
    BodyPair(c, {{0.12f, -0.02f}, {0.46f, -0.30f}, {0.45f, -0.40f}, {0.30f, -0.36f}, {0.13f, -0.34f}}, Style(main));
    BodyPair(c, {{0.06f, 0.22f}, {0.17f, 0.10f}, {0.17f, 0.06f}, {0.08f, 0.08f}}, Style(Darken(main, 0.15f)));
    SeamPair(c, {0.16f, -0.1f}, {0.42f, -0.33f});
    std::vector<Vec2> side;
    // The longest nose of the seven: it ends at 0.60, while the canvas ends at 1.3 / 2 = 0.65, so
    // there is hardly room to stretch it.
    AppendQuad(side, {0, 0.60f}, {0.04f, 0.40f}, {0.07f, 0.12f});
    AppendQuad(side, {0.07f, 0.12f}, {0.16f, -0.10f}, {0.13f, -0.40f});
    side.push_back({0.02f, -0.40f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0x3A3F4C), 0.25f));
    Stripe(c, hull, {{0, 0.56f}, {0.02f, 0.5f}, {0.05f, 0.18f}, {0.0f, 0.16f}}, WithAlpha(main, 0.9f));
    Stripe(c, hull, {{0.08f, -0.06f}, {0.16f, -0.16f}, {0.16f, -0.22f}, {0.08f, -0.12f}}, WithAlpha(main, 0.9f));
    DrawNozzle(c, {0.07f, -0.39f}, 0.09f, 0.05f, kGunmetal);
    DrawNozzle(c, {-0.07f, -0.39f}, 0.09f, 0.05f, kGunmetal);
    DrawCanopy(c, {0, -0.02f}, {0.055f, 0.11f}, Hex(0xFF9A7A));
    // The emitter is painted over the finished nose. Its core has its centre at 0.57 and a radius
    // of 0.025, so it ends at 0.595, just below the tip at 0.60.
    c.Glow({0, 0.57f}, 0.1f, Hex(0xFF4040), 0.9f);
    c.P().FillCircle({0, 0.57f}, 0.025f, Paint::Radial({0, 0.57f}, 0.025f, Color::White(), Hex(0xFF6A6A)));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

eng::SpriteArt Ship6() {  // orange trident: centre hull and two gun pods joined by a wing bar
    const Color main = Hex(0xFF8A1F);
    ArtCanvas c(1.3f, 1.3f);
    DrawFlame(c, {0, -0.36f}, {0, -1}, 0.12f, 0.24f, Hex(0xFFB13B));
    DrawFlame(c, {0.36f, -0.34f}, {0, -1}, 0.07f, 0.16f, Hex(0xFFB13B));
    DrawFlame(c, {-0.36f, -0.34f}, {0, -1}, 0.07f, 0.16f, Hex(0xFFB13B));
    BodyPair(c, {{0.1f, 0.02f}, {0.34f, -0.06f}, {0.34f, -0.22f}, {0.1f, -0.2f}}, Style(main));
    SeamPair(c, {0.12f, -0.09f}, {0.32f, -0.14f});
    for (float s : {1.0f, -1.0f}) {
        // Here the barrel comes before the pod, so the pod's round end hides its foot: the barrel
        // begins at 0.18, and the capsule reaches up to 0.16 + 0.055 = 0.215.
        c.Body(Path().Rect({0.36f * s - 0.014f, 0.18f}, {0.36f * s + 0.014f, 0.38f}), Style(kGunmetal, 0));
        c.Body(Path().Capsule({0.36f * s, -0.32f}, {0.36f * s, 0.16f}, 0.055f), Style(Hex(0xE9E1D6)));
        // Filled without a mask, so the half width has to equal the capsule's radius of 0.055 for
        // the band to end at the pod's edges.
        c.P().Fill(Path().Rect({0.36f * s - 0.055f, -0.02f}, {0.36f * s + 0.055f, 0.04f}), WithAlpha(main, 0.9f));
        DrawLight(c, {0.36f * s, 0.12f}, 0.014f, Hex(0xFFD08A));
    }
    std::vector<Vec2> side;
    AppendQuad(side, {0, 0.50f}, {0.12f, 0.40f}, {0.12f, 0.12f});
    AppendQuad(side, {0.12f, 0.12f}, {0.13f, -0.2f}, {0.08f, -0.36f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0x4A3C34), 0.25f));
    Stripe(c, hull, {{0, 0.4f}, {0.12f, 0.26f}, {0.12f, 0.2f}, {0, 0.33f}}, WithAlpha(main, 0.95f));
    DrawNozzle(c, {0, -0.35f}, 0.12f, 0.05f, kGunmetal);
    DrawCanopy(c, {0, 0.08f}, {0.06f, 0.11f}, Hex(0xFFB45E));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

eng::SpriteArt Ship7() {  // gold hornet: wide faceted wings with missile racks, four engines
    const Color main = Hex(0xFFC933);
    ArtCanvas c(1.3f, 1.3f);
    // One pass for each pair of engines, the inner at 0.06 and the outer at 0.2. The nozzle loop
    // further down has to use the same two values, or flames and nozzles come apart.
    for (float x : {0.06f, 0.2f}) {
        DrawFlame(c, {x, -0.36f}, {0, -1}, 0.07f, 0.2f, Hex(0xFFD45A));
        DrawFlame(c, {-x, -0.36f}, {0, -1}, 0.07f, 0.2f, Hex(0xFFD45A));
    }
    BodyPair(c, {{0.08f, 0.22f}, {0.50f, -0.14f}, {0.50f, -0.27f}, {0.36f, -0.24f}, {0.28f, -0.33f},
                 {0.14f, -0.30f}, {0.08f, -0.2f}},
             Style(main));
    // The tip plate shares the wing's outer edge at x = 0.50, from -0.14 to -0.27, so both shapes
    // must move together. At 0.54 it makes this the widest ship.
    BodyPair(c, {{0.5f, -0.14f}, {0.53f, -0.05f}, {0.54f, -0.27f}, {0.50f, -0.27f}}, Style(Darken(main, 0.3f)));
    SeamPair(c, {0.12f, 0.1f}, {0.46f, -0.17f});
    SeamPair(c, {0.2f, -0.06f}, {0.2f, -0.3f});
    for (float x : {0.27f, 0.39f}) {
        for (float s : {1.0f, -1.0f}) {
            // The missile's tip moves back with the slanting front edge of the wing: x = 0.27
            // gives y = 0, and x = 0.39 gives y = -0.12. The red head below uses the same formula
            // to stay on the tip.
            c.Body(Path().Capsule({x * s, -0.2f}, {x * s, 0.0f - (x - 0.27f)}, 0.025f), Style(Hex(0xF2F2F2), 0.1f));
            c.P().FillCircle({x * s, 0.0f - (x - 0.27f)}, 0.016f, Hex(0xFF4A3A));
        }
    }
    std::vector<Vec2> side;
    AppendQuad(side, {0, 0.52f}, {0.1f, 0.40f}, {0.12f, 0.14f});
    AppendQuad(side, {0.12f, 0.14f}, {0.14f, -0.16f}, {0.1f, -0.36f});
    side.push_back({0.03f, -0.36f});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(Hex(0x2E2A36), 0.25f));
    Stripe(c, hull, {{0, 0.52f}, {0.03f, 0.46f}, {0.03f, -0.36f}, {0, -0.36f}}, WithAlpha(main, 0.95f));
    for (float x : {0.06f, 0.2f}) {
        DrawNozzle(c, {x, -0.35f}, 0.07f, 0.04f, kGunmetal);
        DrawNozzle(c, {-x, -0.35f}, 0.07f, 0.04f, kGunmetal);
    }
    DrawCanopy(c, {0, 0.16f}, {0.055f, 0.12f}, Hex(0xFFD86A));
    c.GlowBehind(0.08f, main, 0.45f);
    return c.Finish();
}

}  // namespace

// Nothing is kept between calls; each one draws the whole ship again.
eng::SpriteArt ShipArt::Ship(int id) {
    switch (id) {
        case 2: return Ship2();
        case 3: return Ship3();
        case 4: return Ship4();
        case 5: return Ship5();
        case 6: return Ship6();
        case 7: return Ship7();
        default: return Ship1();
    }
}

void ShipArt::Register(eng::SpriteCatalogue& catalogue) {
    // The id is captured by value, because the stored function may run after the loop variable is
    // gone.
    for (int id = 1; id <= 7; ++id) catalogue.Register("ship_" + std::to_string(id), [id] { return Ship(id); });
}

}  // namespace orbitwing
