/*
 * Paints the eggs, rocks and saw parts from code and registers each recipe under its sprite name.
 * A recipe clamps or tests its id, paints back to front on an ArtCanvas and returns the canvas's
 * Finish. Shading that must stay inside the silhouette is painted between Save and Restore under a
 * clip mask. Eggs and rocks take their irregularities from a generator seeded with the id, so
 * adding, dropping or moving a random draw changes what is drawn after it in that sprite.
 */
#include "game/fx/EnemyArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// The angle runs from +x towards +y, so Polar(0.2, 22.5) is about (0.185, 0.077).
Vec2 Polar(float radius, float degrees) {
    float r = degrees * eng::kDeg2Rad;
    return {radius * std::cos(r), radius * std::sin(r)};
}

// An egg outline: an ellipse pinched towards the top.
std::vector<Vec2> EggShape(float rx, float ry) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 72; ++i) {
        float t = static_cast<float>(i) / 72.0f * 2.0f * eng::kPi;
        float s = std::sin(t);
        // The factor on x narrows the upper half and widens the lower: with rx 0.22, x is about
        // 0.140 at 45 degrees and 0.171 at -45. The small lift of y is greatest at the sides and
        // zero at both poles, so the height stays 2 x ry.
        pts.push_back({rx * std::cos(t) * (1.0f - 0.14f * s), ry * s + 0.02f * ry * (1 - s * s)});
    }
    return pts;
}

}  // namespace

eng::SpriteArt EnemyArt::Egg(int id) {
    struct EggPalette { Color shell, speck, speck2; };
    static const EggPalette palettes[4] = {
        {Hex(0xF3EEE4), Hex(0xB89A78), Hex(0xD8C2A2)},
        {Hex(0x8FD3FF), Hex(0x2D6FB8), Hex(0xE6F6FF)},
        {Hex(0xFFA8D2), Hex(0xC2417E), Hex(0xFFE3F0)},
        {Hex(0xFFCF4A), Hex(0xB8741A), Hex(0xFFF1B0)},
    };
    const EggPalette& pal = palettes[std::clamp(id, 1, 4) - 1];
    ArtCanvas c(0.56f, 0.66f);
    Path egg = Path().Polygon(EggShape(0.22f, 0.28f));
    BodyStyle style;
    style.base = pal.shell;
    style.gloss = 0.35f;
    style.outline = 0.02f;
    style.outlineColor = Darken(pal.shell, 0.8f);
    c.Body(egg, style);
    eng::Image mask = c.Mask(egg);
    c.P().Save();
    // Speck centres come from a rectangle whose corners lie outside the egg, so the mask trims
    // what falls over the edge. It is passed by address and has to stay in scope until Restore.
    c.P().SetClipMask(&mask);
    eng::RecipeRandom rnd(0xE66 + static_cast<uint64_t>(id));
    for (int i = 0; i < 26; ++i) {
        Vec2 at{rnd.Range(-0.22f, 0.22f), rnd.Range(-0.27f, 0.28f)};
        float r = rnd.Range(0.008f, 0.026f);
        Color col = rnd.Chance(0.7f) ? pal.speck : pal.speck2;
        c.P().FillEllipse(at, {r, r * rnd.Range(0.6f, 1.0f)}, WithAlpha(col, rnd.Range(0.55f, 0.9f)), rnd.Range(0, 180));
    }
    // Shade the lower-right again over the specks so they sit on a round shell.
    c.P().Fill(egg, Paint::Radial({-0.07f, 0.1f}, 0.4f, {{0, WithAlpha(Color::Black(), 0)},
                                                         {0.6f, WithAlpha(Color::Black(), 0.05f)},
                                                         {1, WithAlpha(Darken(pal.shell, 0.7f), 0.45f)}}));
    c.P().FillEllipse({-0.08f, 0.12f}, {0.05f, 0.08f}, WithAlpha(Color::White(), 0.45f), -20);
    c.P().Restore();
    return c.Finish();
}

eng::SpriteArt EnemyArt::Asteroid(int id) {
    struct RockPalette { Color light, dark, crater; };
    static const RockPalette palettes[4] = {
        {Hex(0xB8A48C), Hex(0x4A3C34), Hex(0x3A2E28)},
        {Hex(0xC98464), Hex(0x5A2A22), Hex(0x4A201A)},
        {Hex(0x9FB4C8), Hex(0x34445A), Hex(0x28344A)},
        {Hex(0x9A8AA8), Hex(0x3A3048), Hex(0x2A2238)},
    };
    int k = std::clamp(id, 1, 4);
    const RockPalette& pal = palettes[k - 1];
    eng::RecipeRandom rnd(0xA57E + static_cast<uint64_t>(k) * 7919u);
    const float radius = 0.42f;
    // Ids 1 to 4 give 13, 11, 14 and 12 corners.
    int n = 10 + (k * 3) % 5;  // 10..14 corners
    std::vector<Vec2> corners;
    float phase = rnd.Range(0, 360);
    for (int i = 0; i < n; ++i) {
        // The jitter is at most a quarter of a step either way, so neighbouring corners stay at
        // least half a step apart and in order round the centre, and the outline can't cross
        // itself.
        float a = phase + 360.0f * (static_cast<float>(i) + rnd.Range(-0.25f, 0.25f)) / static_cast<float>(n);
        corners.push_back(Polar(radius * rnd.Range(0.75f, 1.0f), a));
    }
    // Straight faces with rounded corners: each corner becomes a short curve between points a fifth of
    // the way along its two edges, which reads as rock rather than a blob.
    Path rock;
    // Both indices wrap, so along(n, 0.2) equals along(0, 0.2): the last curve ends exactly where
    // MoveTo began.
    auto along = [&](int i, float t) { return Vec2::Lerp(corners[i % n], corners[(i + 1) % n], t); };
    rock.MoveTo(along(0, 0.2f));
    for (int i = 0; i < n; ++i) {
        rock.LineTo(along(i, 0.8f));
        rock.QuadTo(corners[(i + 1) % n], along(i + 1, 0.2f));
    }
    rock.Close();

    ArtCanvas c(1.0f, 1.0f);
    eng::ValueNoise noise(0x5EED + static_cast<uint64_t>(k));
    const Vec2 light = Vec2{-0.55f, 0.65f}.Normalized();
    // Light on a ball, faked from the distance to the centre: z falls from 1 there to about 0.39
    // at the full radius. At the centre lit is 0.45, on the rim facing the light about 0.66, and
    // on the rim opposite 0, which gives the plain dark colour.
    c.P().Fill(rock, Paint::Shader([&](Vec2 u) {
        float d = u.Length() / radius;
        float z = std::sqrt(std::max(0.0f, 1.0f - std::min(d * d, 1.0f) * 0.85f));
        Vec2 nrm = u / radius;
        float lit = eng::Clamp01(0.45f + 0.8f * Vec2::Dot(nrm, light)) * (0.45f + 0.55f * z);
        float grain = noise.Fbm(u.x * 9.0f + 3.0f, u.y * 9.0f - 1.0f, 4, 0.55f);
        float t = eng::Clamp01(lit * (0.6f + 0.75f * grain));
        Color col = Mix(pal.dark, pal.light, t);
        return col;
    }));
    eng::Image mask = c.Mask(rock);
    c.P().Save();
    c.P().SetClipMask(&mask);
    int craters = 4 + k % 3;
    std::vector<std::pair<Vec2, float>> placed;
    // i advances when a crater is placed while tries advances on each attempt, so the loop ends
    // after 200 tries even if the wanted 4 to 6 do not fit.
    for (int i = 0, tries = 0; i < craters && tries < 200; ++tries) {
        Vec2 at = Polar(rnd.Range(0.0f, radius * 0.62f), rnd.Range(0, 360));
        float r = rnd.Range(0.035f, 0.09f);
        bool overlaps = false;
        for (const auto& pl : placed) overlaps = overlaps || (pl.first - at).Length() < (pl.second + r) * 1.1f;
        if (overlaps) continue;
        placed.push_back({at, r});
        ++i;
        c.P().FillEllipse(at, {r * 1.08f, r}, WithAlpha(Lighten(pal.light, 0.2f), 0.55f));
        // The bowl is shifted up and left over its pale base, leaving a bright crescent at the
        // lower right, where the crater's wall would face the light.
        c.P().FillEllipse(at + Vec2{-r * 0.14f, r * 0.12f}, {r, r * 0.9f},
                          Paint::Radial(at + Vec2{-r * 0.3f, r * 0.3f}, r * 1.2f, WithAlpha(pal.crater, 0.95f),
                                        WithAlpha(Mix(pal.crater, pal.dark, 0.5f), 0.8f)));
    }
    // Core shadow away from the light, then a lit rim on the side facing it.
    c.P().Fill(rock, Paint::Radial(light * radius * 0.45f, radius * 1.55f,
                                   {{0.35f, WithAlpha(pal.crater, 0.0f)}, {1, WithAlpha(pal.crater, 0.75f)}}));
    c.P().Stroke(rock, 0.07f, Paint::Linear(light * radius, light * -radius * 0.2f,
                                            WithAlpha(Lighten(pal.light, 0.45f), 0.8f), WithAlpha(pal.light, 0.0f)));
    c.P().Restore();
    c.P().Stroke(rock, 0.022f, Darken(pal.dark, 0.6f));
    eng::OutlineOptions opts;
    opts.tolerancePixels = 1.5f;
    // The other recipes here call Finish bare; this one asks for the outline traced from the
    // painted alpha, so a change to the silhouette or its outer stroke changes the collider as
    // well.
    return c.Finish(true, opts);
}

eng::SpriteArt EnemyArt::SawBody(int id) {
    static const Color cores[3] = {Hex(0xFF3A3A), Hex(0x49F25A), Hex(0x9A5CFF)};
    const Color core = cores[std::clamp(id, 1, 3) - 1];
    ArtCanvas c(0.6f, 0.6f);
    std::vector<Vec2> oct;
    // Starting at 22.5 degrees puts flat sides, not corners, at the multiples of 45 where the
    // rivets go. The sides are 0.185 from the centre, so a rivet at 0.165 with radius 0.014 stays
    // on the plate.
    for (int i = 0; i < 8; ++i) oct.push_back(Polar(0.2f, 22.5f + 45.0f * i));
    BodyStyle armour;
    armour.base = Hex(0x59627A);
    armour.gloss = 0.2f;
    c.Body(Path().Polygon(oct), armour);
    for (int i = 0; i < 8; ++i) {
        Vec2 at = Polar(0.165f, 45.0f * i);
        c.P().FillCircle(at, 0.014f, Hex(0x2A3042));
        c.P().FillCircle(at + Vec2{-0.003f, 0.003f}, 0.007f, Hex(0xA8B2C8));
    }
    c.P().FillCircle({0, 0}, 0.12f, Hex(0x161A26));
    c.Glow({0, 0}, 0.2f, core, 0.8f);
    c.P().FillCircle({0, 0}, 0.09f, Paint::Radial({-0.02f, 0.02f}, 0.1f, {{0, Color::White()},
                                                                         {0.35f, Lighten(core, 0.35f)},
                                                                         {1, Darken(core, 0.35f)}}));
    c.P().FillEllipse({0, 0}, {0.022f, 0.07f}, WithAlpha(Darken(core, 0.85f), 0.9f));
    c.P().Stroke(Path().Circle({0, 0}, 0.12f), 0.02f, Hex(0x0C0E16));
    return c.Finish();
}

eng::SpriteArt EnemyArt::SawBlade(int id) {
    bool hot = id == 2;
    ArtCanvas c(0.96f, 0.96f);
    const int teeth = 12;
    const float R = 0.44f, r = hot ? 0.33f : 0.34f;
    std::vector<Vec2> pts;
    for (int i = 0; i < teeth; ++i) {
        float a = 360.0f / teeth * i;
        float step = 360.0f / teeth;
        if (hot) {  // square cog teeth
            pts.push_back(Polar(r, a));
            pts.push_back(Polar(R, a + step * 0.12f));
            pts.push_back(Polar(R, a + step * 0.45f));
            pts.push_back(Polar(r, a + step * 0.58f));
        } else {  // hooked saw teeth
            // Each hooked tooth climbs from r to R over 23.4 of its 30 degrees and drops to 0.36
            // at 30; the next tooth starts at that same angle at 0.34, which makes the notch.
            pts.push_back(Polar(r, a));
            pts.push_back(Polar(R, a + step * 0.78f));
            pts.push_back(Polar(r + (R - r) * 0.2f, a + step));
        }
    }
    Path blade = Path().Polygon(pts).Circle({0, 0}, 0.08f);
    Color metal = hot ? Hex(0xC86A2A) : Hex(0xB9C4D4);
    c.P().Fill(blade, Paint::Radial({-0.1f, 0.1f}, 0.55f, {{0, Lighten(metal, 0.55f)}, {0.6f, metal}, {1, Darken(metal, 0.5f)}}),
               eng::FillRule::EvenOdd);
    // The mask is filled with the same even-odd rule as the blade, because the white sectors below
    // start at the centre and would otherwise paint over the axle hole.
    eng::Image mask = c.NewLayer();
    c.PainterFor(mask)->Fill(blade, Color::White(), eng::FillRule::EvenOdd);
    c.P().Save();
    c.P().SetClipMask(&mask);
    // Circular brushing and a bright sweep: reads as spinning metal.
    for (float rr = 0.12f; rr < 0.34f; rr += 0.035f)
        c.P().Stroke(Path().Circle({0, 0}, rr), 0.006f, WithAlpha(Darken(metal, 0.45f), 0.35f));
    c.P().Fill(Path().Sector({0, 0}, 0.5f, 100, 140), WithAlpha(Color::White(), 0.28f));
    c.P().Fill(Path().Sector({0, 0}, 0.5f, 280, 305), WithAlpha(Color::White(), 0.18f));
    c.P().Restore();
    c.P().Stroke(Path().Polygon(pts), 0.016f, Darken(metal, 0.8f));
    c.P().Stroke(Path().Circle({0, 0}, 0.08f), 0.016f, Darken(metal, 0.8f));
    c.P().Stroke(Path().Circle({0, 0}, r * 0.93f), 0.012f, WithAlpha(Darken(metal, 0.7f), 0.8f));
    if (hot) c.GlowBehind(0.06f, Hex(0xFF8A2A), 0.7f);
    return c.Finish();
}

void EnemyArt::Register(eng::SpriteCatalogue& catalogue) {
    for (int i = 1; i <= 4; ++i) {
        // i is captured by value, so each recipe keeps its own id after the loop has moved on.
        catalogue.Register("egg_" + std::to_string(i), [i] { return Egg(i); });
        catalogue.Register("asteroid_" + std::to_string(i), [i] { return Asteroid(i); });
    }
    for (int i = 1; i <= 3; ++i) catalogue.Register("saw_body_" + std::to_string(i), [i] { return SawBody(i); });
    for (int i = 1; i <= 2; ++i) catalogue.Register("saw_blade_" + std::to_string(i), [i] { return SawBlade(i); });
}

}  // namespace orbitwing
