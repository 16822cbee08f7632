#include "game/fx/BeamArt.h"

#include <cmath>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

constexpr float kLength = 1.0f, kWidth = 0.5f;

// Fills the whole canvas with a shader of (u, v), both 0..1 from the bottom-left; u repeats.
eng::SpriteArt Strip(std::function<Color(float u, float v)> shade) {
    ArtCanvas c(kLength, kWidth);
    c.P().Fill(Path().Rect({-kLength / 2, -kWidth / 2}, {kLength / 2, kWidth / 2}), Paint::Shader([shade](Vec2 p) {
        return shade(p.x / kLength + 0.5f, p.y / kWidth + 0.5f);
    }));
    return c.Finish();
}

float Bell(float x, float width) { return std::exp(-(x * x) / (width * width)); }

eng::SpriteArt Core() {
    eng::ValueNoise noise(0x1A5E4);
    return Strip([noise](float u, float v) {
        float across = v - 0.5f;
        float fade = eng::Clamp01(std::sin(v * eng::kPi) * 1.4f);
        float along = 0.82f + 0.18f * noise.Fbm(u * 6, 0.5f, 2, 0.5f, 6, 0);
        float a = (Bell(across, 0.07f) + 0.55f * Bell(across, 0.2f) + 0.18f * Bell(across, 0.38f)) * fade * along;
        // The centre line burns white; the halo keeps a little of its own brightness below it.
        float white = 0.75f + 0.25f * Bell(across, 0.12f);
        return Color{white, white, white, eng::Clamp01(a)};
    });
}

eng::SpriteArt Noise() {
    eng::ValueNoise noise(0xB0175);
    return Strip([noise](float u, float v) {
        float fade = std::pow(eng::Clamp01(std::sin(v * eng::kPi)), 1.6f);
        float n = noise.Fbm(u * 4, v * 7, 4, 0.55f, 4, 0);
        float wisps = eng::Clamp01((n - 0.42f) * 2.6f);
        return Color{1, 1, 1, eng::Clamp01(wisps * wisps * fade * 1.2f)};
    });
}

}  // namespace

void BeamArt::Register(eng::SpriteCatalogue& catalogue) {
    catalogue.Register("fx_laser_core", [] { return Core(); });
    catalogue.Register("fx_laser_noise", [] { return Noise(); });
}

}  // namespace orbitwing
