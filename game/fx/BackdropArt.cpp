/*
 * Paints four space backdrops, each a gas cloud from layered noise with three layers of stars on
 * top, and registers them by name with a frame known in advance. The picture tiles vertically but
 * not horizontally: the noise repeats in y, the enlargement wraps its rows, and stars near the top
 * or bottom are drawn twice. The palette supplies both the colours and the seeds for noise and
 * stars. The nebula must be painted before the stars, because it overwrites every pixel.
 */
#include "game/fx/BackdropArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/PixelBlend.h"
#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Vec2;

namespace {

constexpr int kWidth = 512, kHeight = 1024;
// The 512 px width spans these units, giving about 91 px per unit, so the picture is 11.25 units
// tall.
constexpr float kViewWidthUnits = 5.625f;

struct SpacePalette {
    Color deep, gasA, gasB, glow;
    uint64_t seed;
};

const SpacePalette& PaletteOf(int id) {
    static const SpacePalette palettes[4] = {
        {Hex(0x05081A), Hex(0x1C3C9A), Hex(0x0F8FA8), Hex(0x9AD8FF), 0xB1},
        {Hex(0x0A061A), Hex(0x5A1E9A), Hex(0xB0307E), Hex(0xE2A8FF), 0xB2},
        {Hex(0x0E0610), Hex(0xA0203A), Hex(0xE07A2A), Hex(0xFFD0A0), 0xB3},
        {Hex(0x03100F), Hex(0x119A74), Hex(0x3A4AC0), Hex(0xA8FFE8), 0xB4},
    };
    // Ids outside 1 to 4 fall back to the nearest palette: 0 uses the first, 9 the last.
    return palettes[std::clamp(id, 1, 4) - 1];
}

// Nebula colour on a coarse grid (gas has no sharp detail), periodic in y, then smoothly enlarged.
constexpr int kGridStep = 4;

void PaintNebula(eng::Image& img, const SpacePalette& pal) {
    const int w = kWidth / kGridStep, h = kHeight / kGridStep;
    const float cell = 256.0f / kGridStep;  // grid points per noise cell at the first octave
    // The grid is 128 x 256 with 64 points to a cell, so v runs from 0 to 4 and the period is 4.
    // Changing the height or cell size must leave a whole number here, or a seam appears.
    const int periodY = static_cast<int>(h / cell);
    eng::ValueNoise density(pal.seed * 31 + 1), tint(pal.seed * 31 + 2), warp(pal.seed * 31 + 3);
    std::vector<Color> grid(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float u = x / cell, v = y / cell;
            float wx = warp.Fbm(u, v, 3, 0.5f, 0, periodY) - 0.5f;
            // The shift in u makes the vertical warp differ from the horizontal one, though both
            // come from the same noise.
            float wy = warp.Fbm(u + 5.2f, v, 3, 0.5f, 0, periodY) - 0.5f;
            // Warped coordinates stay periodic: the warp itself repeats with the same period.
            float d = density.Fbm(u + wx * 0.9f, v + wy * 0.9f, 6, 0.55f, 0, periodY);
            float t = tint.Fbm(u * 0.7f, v, 3, 0.5f, 0, periodY);
            // Doubling v needs a doubled period, 8, to repeat at the same height. The u scales are
            // free, since x does not tile.
            float dust = tint.Fbm(u * 2.0f + 9.0f, v * 2.0f, 4, 0.6f, 0, periodY * 2);
            // Density up to 0.36 is empty space and about 0.78 is full cloud; the next line eases
            // both ends. A density of 0.57 gives 0.504, then about 0.506.
            float cloud = eng::Clamp01((d - 0.36f) * 2.4f);
            cloud = cloud * cloud * (3 - 2 * cloud);
            cloud *= 0.55f + 0.45f * eng::Clamp01(dust * 1.6f - 0.3f);
            float core = eng::Clamp01((d - 0.6f) * 5.0f);
            Color gas = Mix(pal.gasA, pal.gasB, eng::Clamp01(t * 1.8f - 0.4f));
            // The caps keep the sky dark: gas replaces at most 60% of the deep colour, and the
            // glow at most 22% of the result.
            Color col = Mix(pal.deep, gas, cloud * 0.6f);
            col = Mix(col, pal.glow, core * cloud * 0.22f);
            grid[static_cast<size_t>(y) * w + x] = col;
        }
    }
    auto& px = img.Pixels();
    for (int y = 0; y < kHeight; ++y) {
        // Pixel centres are mapped onto grid centres. Row 0 gives -0.375, so floor is needed to
        // reach -1; a plain cast would give 0.
        float gy = (y + 0.5f) / kGridStep - 0.5f;
        int y0 = static_cast<int>(std::floor(gy));
        float fy = gy - y0;
        fy = fy * fy * (3 - 2 * fy);
        // Adding h before the second remainder handles negatives: row -1 becomes 255, blending the
        // top edge with the bottom one. At the last pixel row, 256 wraps to 0 in the same way.
        int ya = (y0 % h + h) % h, yb = ((y0 + 1) % h + h) % h;
        for (int x = 0; x < kWidth; ++x) {
            float gx = std::clamp((x + 0.5f) / kGridStep - 0.5f, 0.0f, w - 1.0f);
            // Stopping at w - 2 keeps x0 + 1 inside the row. The last column has gx = 127, so x0 =
            // 126 and fx = 1, which takes the right-hand point alone.
            int x0 = std::min(static_cast<int>(gx), w - 2);
            float fx = gx - x0;
            fx = fx * fx * (3 - 2 * fx);
            const Color& a = grid[static_cast<size_t>(ya) * w + x0];
            const Color& b = grid[static_cast<size_t>(ya) * w + x0 + 1];
            const Color& c = grid[static_cast<size_t>(yb) * w + x0];
            const Color& d = grid[static_cast<size_t>(yb) * w + x0 + 1];
            float wa = (1 - fx) * (1 - fy), wb = fx * (1 - fy), wc = (1 - fx) * fy, wd = fx * fy;
            Color col{a.r * wa + b.r * wb + c.r * wc + d.r * wd, a.g * wa + b.g * wb + c.g * wc + d.g * wd,
                      a.b * wa + b.b * wb + c.b * wc + d.b * wd, 1.0f};
            // Four bytes per pixel in rows of kWidth, so the image must have exactly the size that
            // Frame gives.
            uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = eng::PixelBlend::ToByte(col.r);
            p[1] = eng::PixelBlend::ToByte(col.g);
            p[2] = eng::PixelBlend::ToByte(col.b);
            p[3] = 255;
        }
    }
}

// A star drawn at y and, near an edge, again one tile away so the wrap is seamless.
template <typename F>
void Wrapped(float y, float reach, F draw) {
    draw(0.0f);
    // A star at y = 3 with reach 6 is drawn at 3 and 1027, so the part cut off at one edge shows
    // at the other. The reach has to cover the painted radius.
    if (y - reach < 0) draw(static_cast<float>(kHeight));
    if (y + reach > kHeight) draw(-static_cast<float>(kHeight));
}

void PaintStars(eng::Image& img, const SpacePalette& pal) {
    eng::Painter p(img);  // pixel space: these stars are placed in pixels
    eng::RecipeRandom rnd(pal.seed * 977 + 5);
    // Each call takes one random number, so adding or moving a call changes the stars that follow.
    auto tintOf = [&](float t) {
        Color warm = Hex(0xFFE2B0), cold = Hex(0xB0D0FF);
        return Mix(Mix(cold, warm, rnd.Unit()), pal.glow, t);
    };
    for (int i = 0; i < 700; ++i) {  // far layer: faint points
        Vec2 at{rnd.Range(0, kWidth), rnd.Range(0, kHeight)};
        Color col = WithAlpha(tintOf(0.2f), rnd.Range(0.25f, 0.6f));
        float r = rnd.Range(0.45f, 0.8f);
        // Position, colour and size are drawn before Wrapped runs, so both copies of a star on the
        // seam are identical.
        Wrapped(at.y, 2, [&](float dy) { p.FillCircle(at + Vec2{0, dy}, r, col); });
    }
    for (int i = 0; i < 140; ++i) {  // middle layer
        Vec2 at{rnd.Range(0, kWidth), rnd.Range(0, kHeight)};
        Color col = tintOf(0.3f);
        float r = rnd.Range(0.9f, 1.5f);
        // The widest halo is 1.5 x 3 = 4.5 pixels, within the reach of 6.
        Wrapped(at.y, 6, [&](float dy) {
            Vec2 c = at + Vec2{0, dy};
            p.SetBlend(eng::ImageBlend::Additive);
            p.FillCircle(c, r * 3.0f, eng::Paint::Radial(c, r * 3.0f, WithAlpha(col, 0.35f), WithAlpha(col, 0)));
            // Back to normal blending for the core, which also leaves the painter ready for the
            // next star.
            p.SetBlend(eng::ImageBlend::Over);
            p.FillCircle(c, r, WithAlpha(Lighten(col, 0.5f), 0.95f));
        });
    }
    for (int i = 0; i < 16; ++i) {  // near layer: bright stars with flares
        // x keeps 12 pixels from the sides because only y wraps.
        Vec2 at{rnd.Range(12, kWidth - 12), rnd.Range(0, kHeight)};
        Color col = tintOf(0.45f);
        float r = rnd.Range(1.6f, 2.6f), flare = r * rnd.Range(5.0f, 9.0f);
        Wrapped(at.y, flare + 2, [&](float dy) {
            Vec2 c = at + Vec2{0, dy};
            p.SetBlend(eng::ImageBlend::Additive);
            p.FillCircle(c, r * 6.0f, eng::Paint::Radial(c, r * 6.0f, WithAlpha(col, 0.4f), WithAlpha(col, 0)));
            // Two thin crossed ellipses form the flare; with r = 2 and a factor of 7, each arm is
            // 14 pixels long.
            p.Fill(eng::Path().Ellipse(c, {flare, r * 0.35f}), eng::Paint::Radial(c, flare, WithAlpha(col, 0.7f), WithAlpha(col, 0)));
            p.Fill(eng::Path().Ellipse(c, {r * 0.35f, flare}), eng::Paint::Radial(c, flare, WithAlpha(col, 0.7f), WithAlpha(col, 0)));
            p.SetBlend(eng::ImageBlend::Over);
            p.FillCircle(c, r, Color::White());
        });
    }
}

}  // namespace

eng::SpriteFrame BackdropArt::Frame() {
    eng::SpriteFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.pixelsPerUnit = kWidth / kViewWidthUnits;
    frame.pivot = {kWidth * 0.5f, kHeight * 0.5f};
    return frame;
}

eng::SpriteArt BackdropArt::Space(int id) {
    const SpacePalette& pal = PaletteOf(id);
    const eng::SpriteFrame frame = Frame();
    eng::SpriteArt art;
    art.image = eng::Image(frame.width, frame.height);
    art.pixelsPerUnit = frame.pixelsPerUnit;
    art.pivot = frame.pivot;
    PaintNebula(art.image, pal);
    PaintStars(art.image, pal);
    return art;
}

void BackdropArt::Register(eng::SpriteCatalogue& catalogue) {
    // Only ever seen: a run that shows nothing knows their frame without painting them.
    for (int i = 1; i <= 4; ++i) catalogue.Register("bg_space_" + std::to_string(i), [i] { return Space(i); }, Frame());
}

}  // namespace orbitwing
