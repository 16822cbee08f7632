/*
 * Draws a second set of interface sprites and registers a builder for each. Counter, Frame and the
 * two progress pieces go through SliceCanvas, which takes pixel positions from the top-left and
 * sets equal stretch insets when finished. The others draw straight onto an ArtCanvas in units
 * centred on zero. Each builder makes its own canvas, paints from back to front and finishes it
 * last.
 */
#include "game/fx/UiWidgetArt.h"

#include <memory>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// A 9-slice canvas of w x h pixels whose painter works in pixels from the top-left.
struct SliceCanvas {
    SliceCanvas(int width, int height) : w(width), h(height), c(ArtCanvas::Pixels(width, height, {width * 0.5f, height * 0.5f})) {}
    Vec2 U(float x, float y) const { return {(x - w * 0.5f) / kBattlePixelsPerUnit, (h * 0.5f - y) / kBattlePixelsPerUnit}; }
    Path Box(float x0, float y0, float x1, float y1, float r) const {
        return Path().RoundedRect(U(x0, y1), U(x1, y0), r / kBattlePixelsPerUnit);
    }
    // One inset serves all four sides, so twice the border has to stay below both width and
    // height. ProgressBg, 48 high with 22, keeps just 4 rows to stretch.
    eng::SpriteArt Finish(int border) {
        eng::SpriteArt art = c->Finish();
        art.border = {border, border, border, border};
        return art;
    }
    int w, h;
    std::unique_ptr<ArtCanvas> c;
};

// Inset plus radius is 50 for all three boxes, equal to the border, so the arcs end exactly where
// stretching begins. The equal stops at 0.45 and 0.55 hold rows 51.3 to 60.7 at one colour, within
// the stretched rows 50 to 62.
eng::SpriteArt Counter() {
    SliceCanvas s(160, 112);
    eng::Painter& p = s.c->P();
    p.Fill(s.Box(2, 2, 158, 110, 48), Hex(0x05070F));
    p.Fill(s.Box(5, 5, 155, 107, 45), Hex(0x2B3F72));
    p.Fill(s.Box(9, 9, 151, 103, 41), Paint::Linear(s.U(0, 9), s.U(0, 103), {{0, Hex(0x0E1630)}, {0.45f, Hex(0x0A1024)}, {0.55f, Hex(0x0A1024)}, {1, Hex(0x121C3A)}}));
    return s.Finish(50);
}

eng::SpriteArt Frame() {
    SliceCanvas s(160, 160);
    eng::Painter& p = s.c->P();
    p.Fill(s.Box(2, 2, 158, 158, 30), Hex(0x05070F));
    p.Fill(s.Box(5, 5, 155, 155, 27), Hex(0x5C86D8));
    p.Fill(s.Box(10, 10, 150, 150, 22), Paint::Radial(s.U(80, 70), 0.8f, Hex(0x2A3E78), Hex(0x101834)));
    // Spans x 36 to 124, past the stretched columns 40 to 120 on both sides, so the highlight
    // stays unbroken at any width.
    p.Fill(Path().Rect(s.U(36, 14), s.U(124, 11)), WithAlpha(Color::White(), 0.45f));
    return s.Finish(40);
}

eng::SpriteArt ProgressBg() {
    SliceCanvas s(96, 48);
    eng::Painter& p = s.c->P();
    p.Fill(s.Box(1, 1, 95, 47, 22), Hex(0x05070F));
    p.Fill(s.Box(4, 4, 92, 44, 19), Hex(0x1A2440));
    return s.Finish(22);
}

// At 36 pixels high it fits within the 40 pixel trough that ProgressBg paints from y 4 to 44.
eng::SpriteArt ProgressFg() {
    SliceCanvas s(96, 36);
    eng::Painter& p = s.c->P();
    p.Fill(s.Box(1, 1, 95, 35, 16), Paint::Linear(s.U(0, 1), s.U(0, 35), {{0, Hex(0x9AF0FF)}, {0.5f, Hex(0x2AB8FF)}, {1, Hex(0x1A6AD8)}}));
    p.Fill(Path().Rect(s.U(14, 8), s.U(82, 5)), WithAlpha(Color::White(), 0.6f));
    return s.Finish(16);
}

eng::SpriteArt Glow() {
    ArtCanvas c(1.0f, 1.0f);
    // Only alpha varies, so a multiplied tint would colour it evenly. It reaches zero at radius
    // 0.5, the edge of the canvas, so no rim shows.
    c.P().FillCircle({0, 0}, 0.5f, Paint::Radial({0, 0}, 0.5f, {{0, WithAlpha(Color::White(), 1)}, {0.35f, WithAlpha(Color::White(), 0.45f)}, {1, WithAlpha(Color::White(), 0)}}));
    return c.Finish();
}

eng::SpriteArt Speaker() {
    ArtCanvas c(1.0f, 1.0f);
    BodyStyle s;
    s.base = Hex(0xF2F6FF);
    s.outline = 0.04f;
    c.Body(Path().Polygon({{-0.36f, -0.12f}, {-0.2f, -0.12f}, {0.02f, -0.32f}, {0.02f, 0.32f}, {-0.2f, 0.12f}, {-0.36f, 0.12f}}), s);
    // Both waves share a centre just right of the cone's front edge and span 45 degrees up and
    // down, so they read as spreading from it.
    for (float r : {0.16f, 0.28f}) c.P().Stroke(Path().Arc({0.04f, 0}, r, -45, 45), eng::StrokeStyle{0.06f, eng::LineCap::Round}, Hex(0xF2F6FF));
    return c.Finish();
}

eng::SpriteArt Note() {
    ArtCanvas c(1.0f, 1.0f);
    BodyStyle s;
    s.base = Hex(0xF2F6FF);
    s.outline = 0.04f;
    c.Body(Path().Ellipse({-0.18f, -0.24f}, {0.12f, 0.09f}, 20), s);
    c.Body(Path().Ellipse({0.2f, -0.16f}, {0.12f, 0.09f}, 20), s);
    // Stems and beam are one outline: up the left stem, along the slanted beam, down the right
    // stem and back underneath. Drawn as separate bodies, each would get its own outline and show
    // seams at the joints.
    c.Body(Path().Polygon({{-0.09f, -0.22f}, {-0.09f, 0.3f}, {0.3f, 0.38f}, {0.3f, -0.14f}, {0.24f, -0.14f}, {0.24f, 0.24f},
                           {-0.03f, 0.19f}, {-0.03f, -0.22f}}), s);
    return c.Finish();
}

eng::SpriteArt Arrow() {
    ArtCanvas c(1.0f, 1.0f);
    BodyStyle s;
    s.base = Hex(0xFFD24A);
    s.outline = 0.05f;
    // The fifth vertex at (0.04, 0) cuts into the back, turning a triangle into a chevron.
    c.Body(Path().Polygon({{-0.18f, 0.36f}, {0.32f, 0}, {-0.18f, -0.36f}, {-0.18f, -0.16f}, {0.04f, 0}, {-0.18f, 0.16f}}), s);
    return c.Finish();
}

eng::SpriteArt AdMark() {
    ArtCanvas c(1.0f, 0.56f);
    eng::Painter& p = c.P();
    // The dark plate leaves 0.02 of canvas around it and shows as a 0.03 edge around the yellow
    // one drawn next.
    p.Fill(Path().RoundedRect({-0.48f, -0.26f}, {0.48f, 0.26f}, 0.1f), Hex(0x05070F));
    p.Fill(Path().RoundedRect({-0.45f, -0.23f}, {0.45f, 0.23f}, 0.08f), Paint::Linear({0, 0.23f}, {0, -0.23f}, Hex(0xFFE066), Hex(0xF29A1A)));
    p.FillPolygon({{-0.3f, 0.13f}, {-0.3f, -0.13f}, {-0.1f, 0}}, Hex(0x3A1A05));
    const Color ink = Hex(0x3A1A05);
    eng::StrokeStyle letter{0.05f, eng::LineCap::Round};
    p.Stroke(Path().Polyline({{0.0f, -0.12f}, {0.08f, 0.12f}, {0.16f, -0.12f}}), letter, ink);
    p.Line({0.03f, -0.04f}, {0.13f, -0.04f}, 0.04f, ink);
    p.Stroke(Path().MoveTo({0.23f, 0.12f}).LineTo({0.23f, -0.12f}).CubicTo({0.4f, -0.12f}, {0.4f, 0.12f}, {0.23f, 0.12f}).Close(), letter, ink);
    return c.Finish();
}

}  // namespace

// None of these keys repeats one that UiArt registers, so both sets can share a catalogue; keep
// new names distinct from both.
void UiWidgetArt::Register(eng::SpriteCatalogue& k) {
    k.Register("ui_counter", [] { return Counter(); });
    k.Register("ui_frame", [] { return Frame(); });
    k.Register("ui_progress_bg", [] { return ProgressBg(); });
    k.Register("ui_progress_fg", [] { return ProgressFg(); });
    k.Register("ui_glow", [] { return Glow(); });
    k.Register("ui_icon_sound", [] { return Speaker(); });
    k.Register("ui_icon_music", [] { return Note(); });
    k.Register("ui_arrow", [] { return Arrow(); });
    k.Register("ui_ad_mark", [] { return AdMark(); });
}

}  // namespace orbitwing
