/*
 * Paints the background planets and stations in code and hands the catalogue a drawing function
 * for each name. A planet is built from back to front: far half of the ring, halo, lit disc,
 * surface marks, night shadow, near half of the ring. Its colours, features and random seed come
 * from a fixed table, so an id gives the same picture each time. Both kinds of object end in
 * Finish, which applies the optional blur to the completed image.
 */
#include "game/fx/DecorArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Text.h"
#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

constexpr float kSizeUnits = 2.0f;  // 256 px at the battle scale
constexpr int kBlurRadius = 6;

struct PlanetLook {
    Color light, dark, band, atmosphere;
    bool ringed, cratered;
    // Drives the random craters or bands; changing it, or the order of the draws in Planet, moves
    // the marks.
    uint64_t seed;
};

const PlanetLook& LookOf(int id) {
    static const PlanetLook looks[4] = {
        {Hex(0xE8B878), Hex(0x5A2E1A), Hex(0xB0683A), Hex(0xFFC890), true, false, 0xD1},   // gas giant, ringed
        {Hex(0x8ED0FF), Hex(0x142A5A), Hex(0x4A8AD0), Hex(0x9AE0FF), false, false, 0xD2},  // ice world
        {Hex(0xC8C0B8), Hex(0x3A3640), Hex(0x8A8488), Hex(0xD0D0E0), false, true, 0xD3},   // cratered moon
        {Hex(0x9AE890), Hex(0x10402A), Hex(0x3AA070), Hex(0xB0FFD0), true, false, 0xD4},   // green, ringed
    };
    // Ids outside the table take the nearest look: 0 gives the first and 9 the fourth.
    return looks[std::clamp(id, 1, 4) - 1];
}

void Ring(ArtCanvas& c, float radius, Color color, bool front) {
    // The ring is an ellipse tilted across the disc: its far half is drawn before the planet, its near
    // (lower) half after it, passing over the disc.
    eng::Painter& p = c.P();
    p.Save();
    p.Rotate(-18);
    // The rectangle is larger than the ring, 2 radii against 1.7 to each side, so the mask cuts it
    // only along the middle line.
    eng::Image half = c.Mask(Path().Rect({-radius * 2, front ? -radius : 0.0f}, {radius * 2, front ? 0.0f : radius}));
    p.SetClipMask(&half);
    Path ring;
    // Under the even-odd rule the inner ellipse becomes a hole. For a disc of radius 0.5 the band
    // runs from 0.625 to 0.85 at its widest, clear of the disc's edge.
    ring.Ellipse({0, 0}, {radius * 1.7f, radius * 0.42f}).Ellipse({0, 0}, {radius * 1.25f, radius * 0.28f});
    p.Fill(ring, Paint::Linear({-radius * 1.7f, 0}, {radius * 1.7f, 0}, WithAlpha(Lighten(color, 0.3f), 0.8f), WithAlpha(color, 0.6f)),
           eng::FillRule::EvenOdd);
    p.Restore();
}

eng::SpriteArt Finish(ArtCanvas& c, bool blurred) {
    eng::SpriteArt art = c.Finish();
    if (blurred) eng::ImageFilters::BoxBlur(art.image, kBlurRadius);
    return art;
}

}  // namespace

eng::SpriteArt DecorArt::Planet(int id, bool blurred) {
    const PlanetLook& look = LookOf(id);
    ArtCanvas c(kSizeUnits, kSizeUnits);
    // The canvas reaches 1 unit from its centre. A ring around a 0.5 disc extends to 0.85, but
    // around a 0.78 disc it would extend to 1.33 and be cut off; the bare disc's halo ends at
    // 0.975.
    const float r = look.ringed ? 0.5f : 0.78f;
    if (look.ringed) Ring(c, r, look.band, false);
    // Atmosphere halo, then the lit disc.
    c.Glow({0, 0}, r * 1.25f, WithAlpha(look.atmosphere, 0.5f), 0.8f);
    c.P().FillCircle({0, 0}, r, Paint::Radial({-r * 0.35f, r * 0.35f}, r * 1.6f, look.light, look.dark));
    // Keeps craters, bands and the night shadow inside the disc. Crater centres are drawn from the
    // surrounding square, so some may fall partly or wholly outside and be trimmed.
    eng::Image mask = c.Mask(Path().Circle({0, 0}, r));
    c.P().SetClipMask(&mask);
    eng::RecipeRandom rnd(look.seed);
    if (look.cratered) {
        for (int i = 0; i < 14; ++i) {
            // Braced values are evaluated left to right, so x takes its random number before y and
            // the layout repeats.
            Vec2 at{rnd.Range(-r, r), rnd.Range(-r, r)};
            // Gives crater radii from 0.08 to 0.32 of the planet's radius.
            float cr = rnd.Range(0.04f, 0.16f) * r * 2;
            c.P().FillCircle(at, cr, Paint::Radial(at + Vec2{cr * 0.3f, -cr * 0.3f}, cr, WithAlpha(look.dark, 0.55f),
                                                   WithAlpha(look.dark, 0.1f)));
            // The bright rim lies on the crater's left, the side of the planet's own highlight.
            c.P().Stroke(Path().Arc(at, cr, 100, 260), cr * 0.18f, Paint::Solid(WithAlpha(look.light, 0.5f)));
        }
    } else {
        for (int i = 0; i < 7; ++i) {
            // The height is split into seven slots and each band's centre stays within its own.
            // With r = 0.5 a slot is about 0.143 high, so the first centre falls between about
            // -0.471 and -0.386.
            float y = -r + (i + rnd.Range(0.2f, 0.8f)) * (2 * r / 7);
            float h = rnd.Range(0.04f, 0.12f) * r;
            c.P().Fill(Path().Rect({-r, y - h}, {r, y + h}), Paint::Solid(WithAlpha(look.band, rnd.Range(0.25f, 0.55f))));
        }
    }
    // Night side: a soft shadow from the lower right.
    c.P().FillCircle({r * 0.55f, -r * 0.55f}, r * 1.35f,
                     Paint::Radial({r * 0.55f, -r * 0.55f}, r * 1.35f, WithAlpha(Hex(0x02030A), 0.75f), WithAlpha(Hex(0x02030A), 0)));
    // The clip has to go before the near half of the ring, which reaches beyond the disc, and
    // before the local mask is destroyed.
    c.P().SetClipMask(nullptr);
    if (look.ringed) Ring(c, r, look.band, true);
    return Finish(c, blurred);
}

eng::SpriteArt DecorArt::Station(int id, bool blurred) {
    ArtCanvas c(kSizeUnits, kSizeUnits);
    const Color metal = id == 1 ? Hex(0x8A98B0) : Hex(0xA89880);
    const Color lamp = id == 1 ? Hex(0x6AE0FF) : Hex(0xFFB060);
    BodyStyle hull{metal};
    if (id == 1) {
        // A ring station: a wheel with spokes around a hub.
        c.Body(Path().Ring({0, 0}, 0.82f, 0.66f), hull);
        for (int k = 0; k < 4; ++k) {
            // This comes to k quarter turns, so the spokes stand at 0, 90, 180 and 270 degrees.
            float a = k * 45.0f * 3.14159265f / 90.0f;
            Vec2 d{std::cos(a), std::sin(a)};
            // Spokes run from under the hub, radius 0.22, to just past the wheel's inner edge at
            // 0.66, so no gap shows at either end.
            c.Body(Path().Capsule(d * 0.18f, d * 0.68f, 0.045f), hull);
        }
        c.Body(Path().Circle({0, 0}, 0.22f), BodyStyle{Lighten(metal, 0.15f)});
        for (int k = 0; k < 8; ++k) {
            float a = (k * 45.0f + 22.5f) * 3.14159265f / 180.0f;
            // The lamps sit at 0.74, the middle of the rim between 0.66 and 0.82, and the 22.5
            // degree offset keeps them off the spokes.
            DrawLight(c, Vec2{std::cos(a), std::sin(a)} * 0.74f, 0.035f, lamp);
        }
    } else {
        // A long outpost: a spine with solar panels and a docking tower.
        c.Body(Path().RoundedRect({-0.12f, -0.8f}, {0.12f, 0.8f}, 0.08f), hull);
        for (float y : {-0.5f, 0.0f, 0.5f}) {
            for (float side : {-1.0f, 1.0f}) {
                Path panel;
                panel.Rect({side * 0.16f, y - 0.14f}, {side * 0.82f, y + 0.14f});
                c.Body(panel, BodyStyle{Hex(0x20386A), 0.02f, 0.03f, 0.3f, 0.4f, 0.35f});
                // Three lines split the 0.66 wide panel into quarters of 0.165, at 0.325, 0.49 and
                // 0.655 from the axis.
                for (int k = 1; k < 4; ++k)
                    c.P().Line({side * (0.16f + k * 0.165f), y - 0.14f}, {side * (0.16f + k * 0.165f), y + 0.14f}, 0.012f,
                               Paint::Solid(Hex(0x0A1430)));
            }
        }
        c.Body(Path().Circle({0, 0.8f}, 0.16f), BodyStyle{Lighten(metal, 0.1f)});
        DrawLight(c, {0, 0.8f}, 0.05f, lamp);
        DrawLight(c, {0, -0.78f}, 0.04f, lamp);
    }
    return Finish(c, blurred);
}

void DecorArt::Register(eng::SpriteCatalogue& catalogue) {
    // Only ever seen, never touched: a run that shows nothing knows their frames without drawing them.
    const eng::SpriteFrame frame = ArtCanvas::FrameOf(kSizeUnits, kSizeUnits);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "decor_planet_" + eng::text::FormatFixed(i, 0);
        catalogue.Register(name, [i] { return Planet(i, false); }, frame);
        catalogue.Register(name + "_blur", [i] { return Planet(i, true); }, frame);
    }
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "decor_station_" + eng::text::FormatFixed(i, 0);
        catalogue.Register(name, [i] { return Station(i, false); }, frame);
        catalogue.Register(name + "_blur", [i] { return Station(i, true); }, frame);
    }
}

}  // namespace orbitwing
