/*
 * Draws shots, missiles and markers on an ArtCanvas and registers the drawing functions with the
 * sprite catalogue. Bolt, Orb and Rocket take sizes and colours and serve several names, while the
 * other functions draw one sprite with its measurements written in. Shapes go down from back to
 * front. GlowBehind, where used, is given no shape of its own, so it is called once the drawing is
 * complete, just before Finish().
 */
#include "game/fx/ProjectileArt.h"

#include <cmath>
#include <functional>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// An energy bolt: soft coloured halo, a saturated body and a white-hot core, along y.
eng::SpriteArt Bolt(float length, float width, Color color, float taper = 0.0f) {
    // Leaves 0.7 widths free on every side of the bolt, against a glow radius of 0.55 widths.
    ArtCanvas c(width * 2.4f, length + width * 1.4f);
    // Distance from the origin to the centre of each capsule cap, so that the caps end at length /
    // 2: for 0.5 by 0.09, h is 0.205 and 0.205 + 0.045 = 0.25. A width above the length would make
    // h negative.
    float h = length * 0.5f - width * 0.5f;
    auto shape = [&](float w, float shrink) {
        if (taper <= 0.0f) return Path().Capsule({0, -h * shrink}, {0, h * shrink}, w * 0.5f);
        // A dart: pointed front, rounded tail.
        float top = length * 0.5f * shrink, bottom = -length * 0.5f * shrink;
        // A larger taper pulls the upper control points down and sharpens the nose; with length
        // 0.5 and taper 0.6 they sit 0.12 below the tip. The arc runs from 0 to -180 degrees,
        // through the bottom, to join the two sides.
        return Path()
            .MoveTo({0, top})
            .CubicTo({w * 0.35f, top - length * taper * 0.4f}, {w * 0.5f, bottom + w}, {w * 0.5f, bottom + w * 0.5f})
            .Arc({0, bottom + w * 0.5f}, w * 0.5f, 0, -180)
            .CubicTo({-w * 0.5f, bottom + w}, {-w * 0.35f, top - length * taper * 0.4f}, {0, top})
            .Close();
    };
    c.P().Fill(shape(width, 1.0f), Lighten(color, 0.15f));
    c.P().Fill(shape(width * 0.55f, 0.9f), Lighten(color, 0.65f));
    c.P().Fill(shape(width * 0.28f, 0.8f), Color::White());
    c.GlowBehind(width * 0.55f, color, 1.1f);
    return c.Finish();
}

// A glowing ball with a hot centre; noise swirls make plasma.
eng::SpriteArt Orb(float radius, Color color, Color rim, bool plasma) {
    ArtCanvas c(radius * 3.0f, radius * 3.0f);
    c.Glow({0, 0}, radius * 1.5f, color, 0.9f);
    eng::ValueNoise noise(plasma ? 0x9A5u : 0x0B1u);
    if (plasma) {
        // Noise shifts the distance before it picks a colour, which bends the rings into swirls.
        // Where swirl is 0.5 it adds nothing: t is 0 at the centre, giving white, and 0.85 at the
        // edge, giving 70 percent rim. The paint holds noise by reference, so it must not be used
        // after this function returns.
        c.P().FillCircle({0, 0}, radius, Paint::Shader([=, &noise](Vec2 u) {
            float d = u.Length() / radius;
            float swirl = noise.Fbm(u.x / radius * 2.2f + 4, u.y / radius * 2.2f, 3, 0.6f);
            float t = eng::Clamp01(d * 0.85f + (swirl - 0.5f) * 0.6f);
            Color inner = Mix(Color::White(), Lighten(color, 0.4f), eng::Clamp01(t * 1.6f));
            return Mix(inner, rim, eng::Clamp01((t - 0.5f) * 2.0f));
        }));
    } else {
        c.P().FillCircle({0, 0}, radius, Paint::Radial({0, 0}, radius, {{0, Color::White()},
                                                                      {0.45f, Lighten(color, 0.5f)},
                                                                      {0.8f, color},
                                                                      {1, rim}}));
    }
    c.P().Stroke(Path().Circle({0, 0}, radius * 0.96f), radius * 0.12f, WithAlpha(Lighten(color, 0.6f), 0.7f));
    c.P().FillEllipse({-radius * 0.3f, radius * 0.35f}, {radius * 0.28f, radius * 0.18f},
                      WithAlpha(Color::White(), 0.75f), 30);
    return c.Finish();
}

// A small rocket with fins and a flame, nose up.
eng::SpriteArt Rocket(float length, Color body, Color fins, Color flame) {
    float w = length * 0.22f;
    // The flame starts near the tail and is given 0.6 lengths, which puts its end about 1.08
    // lengths below the origin. A centred canvas 1.8 lengths tall would stop at 0.9, hence the
    // offset of a quarter length.
    ArtCanvas c(length * 0.8f, length * 1.8f, {0, length * 0.25f});
    float top = length * 0.5f, bottom = -length * 0.5f;
    DrawFlame(c, {0, bottom + w * 0.1f}, {0, -1}, w * 1.1f, length * 0.6f, flame);
    // Multiplying x by s mirrors the fin. Its inner edge at 0.4 w lies within the hull's half
    // width of 0.5 w, so the hull drawn afterwards covers the joint.
    for (float s : {1.0f, -1.0f}) {
        std::vector<Vec2> fin = {{w * 0.4f * s, bottom + length * 0.35f}, {w * 1.1f * s, bottom + length * 0.05f},
                                 {w * 1.1f * s, bottom - length * 0.05f}, {w * 0.4f * s, bottom + length * 0.08f}};
        BodyStyle fs;
        fs.base = fins;
        fs.outline = length * 0.035f;
        fs.rim = 0.01f;
        c.Body(Path().Polygon(fin), fs);
    }
    Path hull = Path()
                    .MoveTo({0, top})
                    .CubicTo({w * 0.45f, top - length * 0.1f}, {w * 0.5f, top - length * 0.3f}, {w * 0.5f, top - length * 0.4f})
                    .LineTo({w * 0.5f, bottom + length * 0.02f})
                    .LineTo({-w * 0.5f, bottom + length * 0.02f})
                    .LineTo({-w * 0.5f, top - length * 0.4f})
                    .CubicTo({-w * 0.5f, top - length * 0.3f}, {-w * 0.45f, top - length * 0.1f}, {0, top})
                    .Close();
    BodyStyle hs;
    hs.base = body;
    hs.outline = length * 0.035f;
    hs.rim = 0.012f;
    c.Body(hull, hs);
    eng::Image mask = c.Mask(hull);
    c.P().Save();
    c.P().SetClipMask(&mask);
    // The band is twice as wide as the hull, and the clip cuts it to the curve of the nose.
    c.P().Fill(Path().Rect({-w, top - length * 0.3f}, {w, top - length * 0.2f}), fins);
    c.P().Restore();
    return c.Finish();
}

eng::SpriteArt Feather() {
    ArtCanvas c(0.3f, 0.5f);
    Path vane = Path()
                    .MoveTo({0, 0.2f})
                    .CubicTo({0.09f, 0.12f}, {0.08f, -0.08f}, {0.01f, -0.16f})
                    .LineTo({-0.01f, -0.16f})
                    .CubicTo({-0.08f, -0.06f}, {-0.08f, 0.12f}, {0, 0.2f})
                    .Close();
    c.P().Fill(vane, Paint::Linear({0, 0.2f}, {0, -0.16f}, Hex(0xFFFFFF), Hex(0xFFC2E0)));
    eng::Image mask = c.Mask(vane);
    c.P().Save();
    c.P().SetClipMask(&mask);
    for (int i = 0; i < 6; ++i) {
        // Barb pairs run from y = 0.12 down to -0.105. Their lines start on the shaft, rise
        // outwards and are cut off by the clip at the vane's edge.
        float y = 0.12f - i * 0.045f;
        c.P().Line({0, y - 0.03f}, {0.08f, y + 0.02f}, 0.006f, WithAlpha(Hex(0xE07AB0), 0.6f));
        c.P().Line({0, y - 0.03f}, {-0.08f, y + 0.02f}, 0.006f, WithAlpha(Hex(0xE07AB0), 0.6f));
    }
    c.P().Restore();
    // Comes after the clip is lifted, because the shaft runs down to -0.22 while the vane ends at
    // -0.16.
    c.P().Line({0, 0.18f}, {0, -0.22f}, 0.012f, Hex(0xF2E6EE));
    c.GlowBehind(0.05f, Hex(0xFF4FA3), 1.2f);
    return c.Finish();
}

eng::SpriteArt EggShot() {
    ArtCanvas c(0.34f, 0.4f);
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        float t = static_cast<float>(i) / 48.0f * 2.0f * eng::kPi, s = std::sin(t);
        // The factor on x narrows the top and widens the bottom: it is 0.93 at s = 0.5 and 1.07 at
        // s = -0.5. The loop stops one step short of a full turn, so the starting point is not
        // added twice.
        pts.push_back({0.075f * std::cos(t) * (1.0f - 0.14f * s), 0.095f * s});
    }
    Path egg = Path().Polygon(pts);
    c.P().Fill(egg, Paint::Radial({-0.02f, 0.03f}, 0.12f, {{0, Color::White()}, {0.6f, Hex(0xFFE9D0)}, {1, Hex(0xFF9A6A)}}));
    c.P().Stroke(egg, 0.016f, Hex(0xFF3A5A));
    c.GlowBehind(0.05f, Hex(0xFF3A5A), 1.4f);
    return c.Finish();
}

eng::SpriteArt Spark() {
    ArtCanvas c(0.44f, 0.44f);
    eng::RecipeRandom rnd(0x5A4u);
    c.Glow({0, 0}, 0.2f, Hex(0x7AE8FF), 0.9f);
    for (int arm = 0; arm < 6; ++arm) {
        float a = 60.0f * arm + rnd.Range(-10, 10);
        std::vector<Vec2> bolt = {{0, 0}};
        for (int k = 1; k <= 3; ++k) {
            float r = 0.055f * k;
            // Each joint turns from the arm's own angle, not from the joint before, so it stays
            // within 25 degrees of the arm and the bolt cannot curl up.
            float aa = (a + rnd.Range(-25, 25)) * eng::kDeg2Rad;
            bolt.push_back({r * std::cos(aa), r * std::sin(aa)});
        }
        c.P().Stroke(Path().Polyline(bolt), 0.022f, Hex(0x6ADFFF));
        c.P().Stroke(Path().Polyline(bolt), 0.009f, Color::White());
    }
    c.P().FillCircle({0, 0}, 0.05f, Paint::Radial({0, 0}, 0.05f, Color::White(), Hex(0xAAF2FF)));
    c.GlowBehind(0.04f, Hex(0x3AC8FF), 0.8f);
    return c.Finish();
}

eng::SpriteArt Boomerang() {
    ArtCanvas c(1.0f, 0.8f);
    // The right half comes first and the left half repeats it with x negated, so a change on one
    // side needs the same change on the other.
    Path arm = Path()
                   .MoveTo({0, 0.16f})
                   .QuadTo({0.25f, 0.12f}, {0.4f, -0.16f})
                   .QuadTo({0.36f, -0.2f}, {0.31f, -0.17f})
                   .QuadTo({0.2f, -0.02f}, {0, -0.02f})
                   .QuadTo({-0.2f, -0.02f}, {-0.31f, -0.17f})
                   .QuadTo({-0.36f, -0.2f}, {-0.4f, -0.16f})
                   .QuadTo({-0.25f, 0.12f}, {0, 0.16f})
                   .Close();
    BodyStyle s;
    s.base = Hex(0xFF4FD8);
    s.outline = 0.02f;
    c.Body(arm, s);
    c.P().Stroke(Path().MoveTo({-0.33f, -0.12f}).QuadTo({0, 0.14f}, {0.33f, -0.12f}), 0.02f,
                 WithAlpha(Color::White(), 0.85f));
    DrawLight(c, {0, 0.07f}, 0.03f, Hex(0xFF8AE8));
    c.GlowBehind(0.07f, Hex(0xFF3AD0), 1.0f);
    return c.Finish();
}

eng::SpriteArt Reticle() {
    ArtCanvas c(0.9f, 0.9f);
    const Color red = Hex(0xFF3348);
    c.P().Stroke(Path().Circle({0, 0}, 0.28f), 0.025f, WithAlpha(red, 0.9f));
    c.P().Stroke(Path().Circle({0, 0}, 0.18f), 0.012f, WithAlpha(red, 0.6f));
    for (int i = 0; i < 4; ++i) {
        // Restore undoes the turn, so 90 * i is measured from the upright position each time. The
        // turns carry one corner bracket to all four corners, and one tick, crossing the inner
        // ring at 0.18, to all four sides.
        c.P().Save();
        c.P().Rotate(90.0f * i);
        c.P().Stroke(Path().Polyline({{0.25f, 0.36f}, {0.36f, 0.36f}, {0.36f, 0.25f}}),
                     eng::StrokeStyle{0.03f, eng::LineCap::Square}, red);
        c.P().Line({0.1f, 0}, {0.22f, 0}, 0.02f, red, eng::LineCap::Butt);
        c.P().Restore();
    }
    c.P().FillCircle({0, 0}, 0.025f, red);
    c.GlowBehind(0.05f, red, 0.9f);
    return c.Finish();
}

// The incoming-enemy marker: an amber warning ring with a chevron pointing down into the screen.
eng::SpriteArt WaveMarker() {
    ArtCanvas c(0.8f, 0.8f);
    const Color amber = Hex(0xFFB020);
    c.P().Stroke(Path().Circle({0, 0}, 0.3f), 0.04f, WithAlpha(amber, 0.95f));
    c.P().Stroke(Path().Polyline({{-0.14f, 0.06f}, {0, -0.08f}, {0.14f, 0.06f}}),
                 eng::StrokeStyle{0.06f, eng::LineCap::Round}, amber);
    c.GlowBehind(0.06f, amber, 0.8f);
    return c.Finish();
}

}  // namespace

// Bolts given a taper become darts; those without one, such as bullet_s1, are plain capsules. The
// lambdas capture nothing and so do not depend on this call's locals.
void ProjectileArt::Register(eng::SpriteCatalogue& k) {
    k.Register("bullet_s1", [] { return Bolt(0.5f, 0.09f, Hex(0x2EE6FF)); });
    k.Register("bullet_s2", [] { return Bolt(0.5f, 0.14f, Hex(0x8CF03C), 0.6f); });
    k.Register("bullet_s3", [] { return Bolt(0.36f, 0.16f, Hex(0x3D7BFF)); });
    k.Register("bullet_s4_ball", [] { return Orb(0.16f, Hex(0xFF3CD2), Hex(0x9A1480), true); });
    k.Register("bullet_s4_rocket", [] { return Rocket(0.34f, Hex(0xE9E4F0), Hex(0xFF3CD2), Hex(0xFF8AE8)); });
    k.Register("bullet_s6", [] { return Bolt(0.46f, 0.13f, Hex(0xFF8A1F), 0.5f); });
    k.Register("bullet_s6_sub", [] { return Bolt(0.28f, 0.08f, Hex(0xFFB13B)); });
    k.Register("bullet_s7", [] { return Bolt(0.34f, 0.12f, Hex(0xFFC933), 0.5f); });
    k.Register("bullet_s7_missile", [] { return Rocket(0.36f, Hex(0xF2F2F2), Hex(0xFFC933), Hex(0xFFD45A)); });
    k.Register("ebullet_egg", [] { return EggShot(); });
    k.Register("ebullet_feather", [] { return Feather(); });
    k.Register("ebullet_spark", [] { return Spark(); });
    k.Register("bbullet_orb", [] { return Orb(0.13f, Hex(0xFF3A6A), Hex(0xB0103A), false); });
    k.Register("bbullet_needle", [] { return Bolt(0.42f, 0.07f, Hex(0xFF4A3A), 0.8f); });
    k.Register("boss2_missile", [] { return Rocket(0.5f, Hex(0x5A5F70), Hex(0xE0303A), Hex(0xFF9A3A)); });
    k.Register("boss7_boomerang", [] { return Boomerang(); });
    k.Register("lockon_reticle", [] { return Reticle(); });
    k.Register("wave_marker", [] { return WaveMarker(); });
}

}  // namespace orbitwing
