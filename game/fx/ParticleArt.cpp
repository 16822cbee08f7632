/*
 * Draws the six particle sprites as small shapes in white and neutral grey, with no strong hue of
 * their own. The soft ones (dot, spark, smoke, ring) get their shape mainly from alpha that falls
 * to nothing before the edge, so no hard rim shows, while feather and debris are solid and shaded.
 * Register binds each name to its drawing function.
 */
#include "game/fx/ParticleArt.h"

#include <cmath>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

const Color kWhite = Color::White();

eng::SpriteArt Dot() {
    ArtCanvas c(0.5f, 0.5f);
    c.P().FillCircle({0, 0}, 0.24f, Paint::Radial({0, 0}, 0.24f, {{0, kWhite}, {0.3f, WithAlpha(kWhite, 0.75f)},
                                                                 {0.65f, WithAlpha(kWhite, 0.22f)},
                                                                 {1, WithAlpha(kWhite, 0)}}));
    return c.Finish();
}

eng::SpriteArt Spark() {
    ArtCanvas c(0.2f, 0.5f);
    c.P().Save();
    // Squeezes the round glow to about 0.053 either side, inside the canvas's 0.1. Restore must
    // come before the core, whose size is given in unsqueezed units.
    c.P().Scale(0.22f, 1.0f);
    c.P().FillCircle({0, 0}, 0.24f, Paint::Radial({0, 0}, 0.24f, {{0, kWhite}, {0.4f, WithAlpha(kWhite, 0.6f)},
                                                                 {1, WithAlpha(kWhite, 0)}}));
    c.P().Restore();
    c.P().Fill(Path().Ellipse({0, 0}, {0.012f, 0.16f}), kWhite);
    return c.Finish();
}

eng::SpriteArt Smoke() {
    ArtCanvas c(0.5f, 0.5f);
    eng::ValueNoise noise(0x5310E);
    c.P().FillCircle({0, 0}, 0.25f, Paint::Shader([&noise](Vec2 u) {
        float d = u.Length() / 0.25f;
        float n = noise.Fbm(u.x * 6.0f + 7, u.y * 6.0f + 3, 4, 0.55f);
        // The first factor falls to 0 at the rim and the noise breaks up the rest. With n = 0.5
        // the centre gives 0.8 - 0.05 = 0.75, then 0.675 after the last scaling; at the rim the
        // result is below 0 and is clamped.
        float a = eng::Clamp01((1.0f - d * d) * (0.35f + 0.9f * n) - 0.05f);
        float g = 0.8f + 0.2f * n;
        return Color{g, g, g, a * 0.9f};
    }));
    return c.Finish();
}

eng::SpriteArt Feather() {
    ArtCanvas c(0.3f, 0.5f);
    Path vane = Path()
                    .MoveTo({0.0f, 0.21f})
                    .CubicTo({0.1f, 0.12f}, {0.09f, -0.08f}, {0.012f, -0.17f})
                    .LineTo({-0.012f, -0.17f})
                    .CubicTo({-0.09f, -0.06f}, {-0.1f, 0.12f}, {0.0f, 0.21f})
                    .Close();
    c.P().Fill(vane, Paint::Linear({-0.09f, 0}, {0.09f, 0}, Color{0.86f, 0.86f, 0.88f, 1}, kWhite));
    eng::Image mask = c.Mask(vane);
    c.P().Save();
    // The barbs reach 0.1 to each side, past the vane, and the mask trims them to its outline. The
    // mask is passed by address, so it has to outlive the clipped drawing. Restore ends the clip
    // before the shaft, which runs on below the vane to -0.23.
    c.P().SetClipMask(&mask);
    for (int i = 0; i < 7; ++i) {
        float y = 0.14f - i * 0.045f;
        c.P().Line({0, y - 0.03f}, {0.1f, y + 0.03f}, 0.005f, Color{0.7f, 0.7f, 0.74f, 0.6f});
        c.P().Line({0, y - 0.03f}, {-0.1f, y + 0.03f}, 0.005f, Color{0.7f, 0.7f, 0.74f, 0.6f});
    }
    c.P().Restore();
    c.P().Line({0, 0.19f}, {0, -0.23f}, 0.012f, Color{0.95f, 0.95f, 0.97f, 1});
    return c.Finish();
}

eng::SpriteArt Ring() {
    ArtCanvas c(0.5f, 0.5f);
    c.P().Fill(Path().Ring({0, 0}, 0.245f, 0.15f),
               Paint::Radial({0, 0}, 0.245f, {{0.6f, WithAlpha(kWhite, 0)}, {0.85f, kWhite}, {1, WithAlpha(kWhite, 0)}}));
    return c.Finish();
}

eng::SpriteArt Debris() {
    ArtCanvas c(0.4f, 0.4f);
    std::vector<Vec2> chip = {{-0.12f, 0.06f}, {-0.02f, 0.15f}, {0.1f, 0.1f}, {0.14f, -0.04f}, {0.03f, -0.14f}, {-0.1f, -0.1f}};
    Path shape = Path().Polygon(chip);
    c.P().Fill(shape, Paint::Linear({-0.1f, 0.12f}, {0.1f, -0.12f}, kWhite, Color{0.55f, 0.55f, 0.6f, 1}));
    // The bright facet reuses the chip's first three corners, so it must change with them. The
    // outline comes last to cover the facet's outer edge.
    c.P().FillPolygon({{-0.12f, 0.06f}, {-0.02f, 0.15f}, {0.1f, 0.1f}, {0.0f, 0.02f}}, Color{1, 1, 1, 0.9f});
    c.P().Stroke(shape, 0.014f, Color{0.35f, 0.35f, 0.4f, 1});
    return c.Finish();
}

}  // namespace

void ParticleArt::Register(eng::SpriteCatalogue& k) {
    k.Register("particle_dot", [] { return Dot(); });
    k.Register("particle_spark", [] { return Spark(); });
    k.Register("particle_smoke", [] { return Smoke(); });
    k.Register("particle_feather", [] { return Feather(); });
    k.Register("particle_ring", [] { return Ring(); });
    k.Register("particle_debris", [] { return Debris(); });
}

}  // namespace orbitwing
