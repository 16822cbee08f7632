/*
 * Draws interface sprites in code and registers their builders under fixed names. The stretchable
 * pieces are laid out in pixels: UiCanvas makes the surface, PixelFrame turns pixel positions into
 * painter units, and the border is set on the art that Finish returns. The icons skip the pixel
 * step and draw in a one-unit square centred on zero. Later fills cover earlier ones, so the order
 * of calls is part of each picture.
 */
#include "game/fx/UiArt.h"

#include <cmath>
#include <memory>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// Pixel rectangle helpers: the UI canvases are laid out in pixels from the top-left, then converted to
// the unit frame of the painter (origin at the centre, y up).
struct PixelFrame {
    float w, h;
    // Left out of the braces by the builders, so this default applies. At 128 pixels per unit,
    // pixel (0, 0) of a 192 x 192 canvas becomes (-0.75, 0.75).
    float ppu = kBattlePixelsPerUnit;
    Vec2 U(float x, float y) const { return {(x - w * 0.5f) / ppu, (h * 0.5f - y) / ppu}; }
    float L(float px) const { return px / ppu; }
    // Takes top-left and bottom-right in pixels. Because y flips, y1 goes with x0 to form the
    // lower-left corner in units, and y0 with x1 the upper-right.
    Path Box(float x0, float y0, float x1, float y1, float radius) const {
        return Path().RoundedRect(U(x0, y1), U(x1, y0), L(radius));
    }
};

// The centre passed here has to agree with the half width and height that PixelFrame::U subtracts,
// or everything drawn would be shifted.
std::unique_ptr<ArtCanvas> UiCanvas(int w, int h) {
    return ArtCanvas::Pixels(w, h, {w * 0.5f, h * 0.5f});
}

// Each nested box keeps inset plus radius at 41 (1 + 40, 4 + 37, 7 + 34, 14 + 27, 16 + 25), so the
// corner arcs share one centre and the rings stay even. The 48 pixel border is wider than 41,
// which keeps the curves and the corner studs out of the stretched part.
eng::SpriteArt Panel() {
    const int W = 192, H = 192, B = 48;
    auto c = UiCanvas(W, H);
    PixelFrame f{W * 1.0f, H * 1.0f};
    eng::Painter& p = c->P();
    p.Fill(f.Box(1, 1, W - 1, H - 1, 40), Hex(0x070A14));
    p.Fill(f.Box(4, 4, W - 4, H - 4, 37), Hex(0x3C5C9E));
    p.Fill(f.Box(7, 7, W - 7, H - 7, 34), Hex(0x2A4380));
    p.Fill(f.Box(14, 14, W - 14, H - 14, 27), Hex(0x0B1024));
    p.Fill(f.Box(16, 16, W - 16, H - 16, 25), Hex(0x141D3A));
    // A lit top edge and a shadowed bottom edge, each constant along the stretch direction.
    p.Fill(Path().Rect(f.U(40, 9), f.U(W - 40, 6)), WithAlpha(Hex(0x9AC0FF), 0.8f));
    // The strip runs from x 40 to 152 while the stretched columns are 48 to 144, so its ends fall
    // inside the fixed corners and never get scaled.
    p.Fill(Path().Rect(f.U(40, H - 6), f.U(W - 40, H - 9)), WithAlpha(Hex(0x0A1430), 0.8f));
    for (Vec2 corner : {Vec2{22, 22}, Vec2{W - 22.0f, 22}, Vec2{22, H - 22.0f}, Vec2{W - 22.0f, H - 22.0f}}) {
        p.FillCircle(f.U(corner.x, corner.y), f.L(4), Hex(0x5A7CC0));
        p.FillCircle(f.U(corner.x - 1, corner.y - 1), f.L(2), Hex(0xC8DAFF));
    }
    eng::SpriteArt art = c->Finish();
    art.border = {B, B, B, B};
    return art;
}

eng::SpriteArt Button(Color base) {
    const int W = 256, H = 112, BX = 56, BY = 48;
    auto c = UiCanvas(W, H);
    PixelFrame f{W * 1.0f, H * 1.0f};
    eng::Painter& p = c->P();
    p.Fill(f.Box(2, 2, W - 2, H - 2, 38), Hex(0x070A14));
    p.Fill(f.Box(6, 14, W - 6, H - 5, 32), Darken(base, 0.55f));  // the lip under the face
    // Face: lit in the top border, flat across the stretchable middle, darker in the bottom border.
    float top = f.U(0, 6).y, bottom = f.U(0, H - 14.0f).y;
    // Gradient offsets of the stretchable rows (the face runs from y 6 to H - 14), widened a hair so
    // rounding never tints them.
    float flatFrom = (BY - 6.0f) / (H - 20.0f) - 0.002f, flatTo = (H - BY - 6.0f) / (H - 20.0f) + 0.002f;
    p.Fill(f.Box(6, 6, W - 6, H - 14, 32),
           Paint::Linear({0, top}, {0, bottom}, {{0, Lighten(base, 0.35f)}, {flatFrom, base}, {flatTo, base}, {1, Darken(base, 0.2f)}}));
    // The gloss ends at y 40, above the first stretched row at 48, so a taller button does not
    // smear it.
    p.Fill(f.Box(16, 10, W - 16, 40, 16), WithAlpha(Color::White(), 0.28f));
    p.Fill(Path().Rect(f.U(40, 12), f.U(W - 40, 9)), WithAlpha(Color::White(), 0.55f));
    eng::SpriteArt art = c->Finish();
    // Horizontal insets are first and third, vertical ones second and fourth.
    art.border = {BX, BY, BX, BY};
    return art;
}

// Both variants share one canvas size and border, so the fill lines up with the trough when drawn
// at the same size. The trough's inner box spans rows 2 to 22 and the fill rows 3 to 21, leaving a
// one pixel rim above and below. The vertical insets are zero, so only the rounded ends are
// protected from stretching.
eng::SpriteArt HpBar(bool fill) {
    const int W = 128, H = 24, B = 12;
    auto c = UiCanvas(W, H);
    PixelFrame f{W * 1.0f, H * 1.0f};
    eng::Painter& p = c->P();
    if (fill) {
        p.Fill(f.Box(2, 3, W - 2, H - 3, 9),
               Paint::Linear(f.U(0, 3), f.U(0, H - 3.0f), {{0, Hex(0xFF8A7A)}, {0.45f, Hex(0xFF3A3A)}, {1, Hex(0xA81A2A)}}));
        p.Fill(Path().Rect(f.U(8, 7), f.U(W - 8, 5)), WithAlpha(Color::White(), 0.5f));
    } else {
        p.Fill(f.Box(0, 0, W, H, 12), Hex(0x070A14));
        p.Fill(f.Box(2, 2, W - 2, H - 2, 10), Hex(0x1E2438));
    }
    eng::SpriteArt art = c->Finish();
    art.border = {B, 0, B, 0};
    return art;
}

// On and off use the same canvas, disc and outline, so swapping them does not move the pip. The
// 0.15 glow just fits the half width of 20 / 128, about 0.156.
eng::SpriteArt Pip(bool on) {
    auto c = UiCanvas(40, 40);
    if (on) {
        c->Glow({0, 0}, 0.15f, Hex(0x5AE0FF), 0.6f);
        c->P().FillCircle({0, 0}, 0.1f, Paint::Radial({-0.02f, 0.02f}, 0.11f, Color::White(), Hex(0x2AA8F0)));
    } else {
        c->P().FillCircle({0, 0}, 0.1f, Hex(0x2A3450));
    }
    c->P().Stroke(Path().Circle({0, 0}, 0.1f), 0.02f, Hex(0x070A14));
    return c->Finish();
}

BodyStyle IconStyle(Color base) {
    BodyStyle s;
    s.base = base;
    s.outline = 0.045f;
    s.rim = 0.06f;
    s.gloss = 0.3f;
    s.outlineColor = Hex(0x0A0C16);
    return s;
}

eng::SpriteArt Flame() {
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, -0.05f}, 0.45f, Hex(0xFF6A1A), 0.5f);
    // Runs clockwise from the tip. The left side climbs to (-0.16, 0.22) and the next curve leaves
    // downwards, which makes a sharp second tongue beside the main one.
    Path outer = Path()
                     .MoveTo({0, 0.42f})
                     .CubicTo({0.1f, 0.25f}, {0.34f, 0.12f}, {0.32f, -0.12f})
                     .CubicTo({0.3f, -0.32f}, {0.15f, -0.42f}, {0, -0.42f})
                     .CubicTo({-0.15f, -0.42f}, {-0.32f, -0.3f}, {-0.32f, -0.1f})
                     .CubicTo({-0.32f, 0.06f}, {-0.2f, 0.14f}, {-0.16f, 0.22f})
                     .CubicTo({-0.08f, 0.1f}, {-0.04f, 0.3f}, {0, 0.42f})
                     .Close();
    c.Body(outer, IconStyle(Hex(0xFF4A1A)));
    Path inner = Path()
                     .MoveTo({0.02f, 0.12f})
                     .CubicTo({0.1f, 0.0f}, {0.2f, -0.08f}, {0.16f, -0.22f})
                     .CubicTo({0.12f, -0.34f}, {-0.12f, -0.34f}, {-0.16f, -0.2f})
                     .CubicTo({-0.18f, -0.08f}, {-0.06f, 0.0f}, {0.02f, 0.12f})
                     .Close();
    c.P().Fill(inner, Paint::Linear({0, 0.12f}, {0, -0.32f}, Hex(0xFFD04A), Hex(0xFFF6C0)));
    return c.Finish();
}

eng::SpriteArt Skull() {
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, 0}, 0.45f, Hex(0xB03AFF), 0.4f);
    Path skull = Path()
                     .MoveTo({-0.16f, -0.3f})
                     .LineTo({-0.16f, -0.2f})
                     .CubicTo({-0.34f, -0.14f}, {-0.38f, 0.02f}, {-0.36f, 0.1f})
                     .CubicTo({-0.34f, 0.32f}, {-0.18f, 0.4f}, {0, 0.4f})
                     .CubicTo({0.18f, 0.4f}, {0.34f, 0.32f}, {0.36f, 0.1f})
                     .CubicTo({0.38f, 0.02f}, {0.34f, -0.14f}, {0.16f, -0.2f})
                     .LineTo({0.16f, -0.3f})
                     .QuadTo({0, -0.36f}, {-0.16f, -0.3f})
                     .Close();
    c.Body(skull, IconStyle(Hex(0xE8E2F0)));
    const Color hole = Hex(0x24102E);
    c.P().FillEllipse({-0.14f, 0.04f}, {0.095f, 0.11f}, hole, 15);
    c.P().FillEllipse({0.14f, 0.04f}, {0.095f, 0.11f}, hole, -15);
    c.P().FillPolygon({{0, -0.06f}, {0.05f, -0.14f}, {-0.05f, -0.14f}}, hole);
    // The teeth stop at y -0.31, just above the curved jaw edge at about -0.32 to -0.33. Butt caps
    // add no length, so they do not poke through it.
    for (float x : {-0.08f, 0.0f, 0.08f}) c.P().Line({x, -0.22f}, {x, -0.31f}, 0.025f, hole, eng::LineCap::Butt);
    c.P().FillCircle({-0.14f, 0.03f}, 0.03f, Hex(0xFF3A5A));
    c.P().FillCircle({0.14f, 0.03f}, 0.03f, Hex(0xFF3A5A));
    return c.Finish();
}

eng::SpriteArt Shield() {
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, 0}, 0.45f, Hex(0x3AA8FF), 0.4f);
    Path shield = Path()
                      .MoveTo({0, 0.42f})
                      .QuadTo({0.18f, 0.34f}, {0.36f, 0.34f})
                      .CubicTo({0.36f, 0.0f}, {0.24f, -0.28f}, {0, -0.42f})
                      .CubicTo({-0.24f, -0.28f}, {-0.36f, 0.0f}, {-0.36f, 0.34f})
                      .QuadTo({-0.18f, 0.34f}, {0, 0.42f})
                      .Close();
    c.Body(shield, IconStyle(Hex(0x2F7BFF)));
    // Only the right half is traced; Close returns up the centre line, which gives the shield one
    // lighter side.
    Path inner = Path()
                     .MoveTo({0, 0.3f})
                     .QuadTo({0.12f, 0.25f}, {0.25f, 0.25f})
                     .CubicTo({0.25f, 0.0f}, {0.16f, -0.18f}, {0, -0.29f})
                     .Close();
    c.P().Fill(inner, WithAlpha(Hex(0xBFE0FF), 0.55f));
    c.P().Stroke(Path().Polyline({{-0.12f, 0.02f}, {-0.02f, -0.08f}, {0.15f, 0.12f}}),
                 eng::StrokeStyle{0.06f, eng::LineCap::Round}, Color::White());
    return c.Finish();
}

eng::SpriteArt NoAds() {
    ArtCanvas c(1.0f, 1.0f);
    c.P().FillCircle({0, 0}, 0.42f, Hex(0xF4F6FA));
    const Color ink = Hex(0x1E2438);
    eng::StrokeStyle letter{0.07f, eng::LineCap::Round};
    c.P().Stroke(Path().Polyline({{-0.3f, -0.16f}, {-0.17f, 0.18f}, {-0.04f, -0.16f}}), letter, ink);
    c.P().Line({-0.25f, -0.04f}, {-0.09f, -0.04f}, 0.06f, ink);
    c.P().Stroke(Path().MoveTo({0.06f, 0.18f}).LineTo({0.06f, -0.16f}).LineTo({0.12f, -0.16f})
                     .CubicTo({0.34f, -0.16f}, {0.34f, 0.18f}, {0.12f, 0.18f}).Close(), letter, ink);
    const Color red = Hex(0xFF2E3E);
    // Ring and bar come last so they cross the letters. The ring covers radii 0.36 to 0.44, hiding
    // both the disc's edge at 0.42 and the bar's square ends at about 0.396.
    c.P().Stroke(Path().Circle({0, 0}, 0.4f), 0.08f, red);
    c.P().Line({-0.28f, -0.28f}, {0.28f, 0.28f}, 0.08f, red, eng::LineCap::Butt);
    return c.Finish();
}

eng::SpriteArt Lock() {
    ArtCanvas c(1.0f, 1.0f);
    // The arc ends on the left, so that leg continues from it, while the right leg needs its own
    // MoveTo. Both legs reach down to -0.02, and the body drawn next, with its top at 0.04, hides
    // their cut ends.
    c.P().Stroke(Path().Arc({0, 0.08f}, 0.17f, 0, 180).LineTo({-0.17f, -0.02f}).MoveTo({0.17f, -0.02f}).LineTo({0.17f, 0.08f}),
                 eng::StrokeStyle{0.07f, eng::LineCap::Butt}, Hex(0xA8B2C8));
    c.Body(Path().RoundedRect({-0.27f, -0.36f}, {0.27f, 0.04f}, 0.06f), IconStyle(Hex(0xFFC933)));
    c.P().FillCircle({0, -0.13f}, 0.05f, Hex(0x3A2A0A));
    c.P().Fill(Path().Rect({-0.018f, -0.26f}, {0.018f, -0.14f}), Hex(0x3A2A0A));
    return c.Finish();
}

eng::SpriteArt Check() {
    ArtCanvas c(1.0f, 1.0f);
    Path tick = Path().Polyline({{-0.28f, 0.02f}, {-0.08f, -0.2f}, {0.3f, 0.24f}});
    // The same path is stroked twice; 0.17 under 0.11 leaves a dark edge 0.03 wide on each side.
    c.P().Stroke(tick, eng::StrokeStyle{0.17f, eng::LineCap::Round}, Hex(0x0A2A12));
    c.P().Stroke(tick, eng::StrokeStyle{0.11f, eng::LineCap::Round}, Hex(0x4AE26A));
    c.P().Stroke(Path().Polyline({{-0.26f, 0.05f}, {-0.08f, -0.15f}}), eng::StrokeStyle{0.03f, eng::LineCap::Round},
                 WithAlpha(Color::White(), 0.6f));
    return c.Finish();
}

}  // namespace

// Passes builders rather than finished art. The names are lookup keys, so renaming one also means
// changing the code that asks for it.
void UiArt::Register(eng::SpriteCatalogue& k) {
    k.Register("ui_panel", [] { return Panel(); });
    k.Register("ui_button_green", [] { return Button(Hex(0x3CC85A)); });
    k.Register("ui_button_blue", [] { return Button(Hex(0x2F8CFF)); });
    k.Register("ui_button_red", [] { return Button(Hex(0xF0384A)); });
    k.Register("ui_button_grey", [] { return Button(Hex(0x7A8294)); });
    k.Register("hpbar_bg", [] { return HpBar(false); });
    k.Register("hpbar_fg", [] { return HpBar(true); });
    k.Register("ui_pip_on", [] { return Pip(true); });
    k.Register("ui_pip_off", [] { return Pip(false); });
    k.Register("icHard", [] { return Flame(); });
    k.Register("icDanger", [] { return Skull(); });
    k.Register("icNormal", [] { return Shield(); });
    k.Register("noAds", [] { return NoAds(); });
    k.Register("ui_lock", [] { return Lock(); });
    k.Register("ui_check", [] { return Check(); });
}

}  // namespace orbitwing
