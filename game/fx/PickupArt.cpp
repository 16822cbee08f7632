/*
 * Draws the collectables, reward icons and shield as vector shapes on an ArtCanvas and hands the
 * drawing functions to the sprite catalogue. Small helpers supply star outlines, bubbles, coins
 * and drumsticks; the sprite functions choose a canvas size, lay shapes down from back to front
 * and return Finish(). Positions are in units around an origin at the canvas centre, with y up and
 * angles in degrees. No state is kept between sprites, and random details come from fixed seeds.
 */
#include "game/fx/PickupArt.h"

#include <cmath>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// Walks points * 2 corners counterclockwise, 180 / points degrees apart, with the outer radius on
// even steps and the inner on odd ones. With the defaults the first corner is straight up at 90
// degrees and the next at 126, on the inner radius.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points = 5, float rotation = 90) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = (rotation + 180.0f / points * i) * eng::kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// A glassy bubble in a colour, to hold an icon.
void Bubble(ArtCanvas& c, float r, Color color) {
    c.Glow({0, 0}, r * 1.45f, color, 0.55f);
    c.P().FillCircle({0, 0}, r, Paint::Radial({0, 0}, r, {{0, WithAlpha(Darken(color, 0.55f), 0.85f)},
                                                        {0.75f, WithAlpha(Darken(color, 0.2f), 0.9f)},
                                                        {1, WithAlpha(Lighten(color, 0.3f), 1.0f)}}));
    // The stroke covers 0.92 r to r, so the bright rim ends flush with the disc and does not widen
    // it.
    c.P().Stroke(Path().Circle({0, 0}, r * 0.96f), r * 0.08f, WithAlpha(Lighten(color, 0.6f), 0.9f));
}

void BubbleShine(ArtCanvas& c, float r) {
    c.P().Stroke(Path().Arc({0, 0}, r * 0.78f, 105, 165), eng::StrokeStyle{r * 0.12f, eng::LineCap::Round},
                 WithAlpha(Color::White(), 0.75f));
    c.P().FillCircle({-r * 0.2f, r * 0.72f}, r * 0.06f, WithAlpha(Color::White(), 0.8f));
}

// Works in coordinates centred on the coin, where squash shrinks only y: 0.55 makes a flat
// ellipse, star and outlines included. Restore gives the caller's coordinates back, so coins can
// be drawn one after another.
void CoinDisc(ArtCanvas& c, Vec2 at, float r, float squash = 1.0f) {
    c.P().Save();
    c.P().Translate(at);
    c.P().Scale(1, squash);
    const Color gold = Hex(0xFFC933);
    c.P().FillCircle({0, 0}, r, Paint::Linear({0, r}, {0, -r}, Hex(0xFFE68A), Hex(0xC9841A)));
    c.P().FillCircle({0, 0}, r * 0.78f, Paint::Linear({0, r}, {0, -r}, Hex(0xE0A020), gold));
    c.P().Stroke(Path().Circle({0, 0}, r * 0.78f), r * 0.06f, Hex(0xA8650E));
    // Embossed star.
    c.P().FillPolygon(StarPoints({0, -r * 0.03f}, r * 0.45f, r * 0.2f), Hex(0xFFF0A8));
    c.P().Stroke(Path().Polygon(StarPoints({0, -r * 0.03f}, r * 0.45f, r * 0.2f)), r * 0.05f, Hex(0xC27D14));
    c.P().Stroke(Path().Circle({0, 0}, r), r * 0.07f, Hex(0x6A3A06));
    c.P().Stroke(Path().Arc({0, 0}, r * 0.9f, 110, 160), r * 0.08f, WithAlpha(Color::White(), 0.8f));
    c.P().Restore();
}

// Laid out at unit scale, from the bone's knobs near y = -0.9 to the top of the meat at 0.62, then
// scaled, turned and moved into place. The bone goes first so that the meat covers its upper end.
void Drumstick(ArtCanvas& c, Vec2 at, float size, float angle) {
    c.P().Save();
    c.P().Translate(at);
    c.P().Rotate(angle);
    c.P().Scale(size);
    const Color bone = Hex(0xF4EAD6);
    BodyStyle bs;
    bs.base = bone;
    bs.outline = 0.06f;
    bs.rim = 0.05f;
    bs.outlineColor = Hex(0x6A4A2A);
    Path boneShape = Path().Capsule({0.0f, -0.2f}, {0.0f, -0.75f}, 0.09f).Circle({-0.09f, -0.8f}, 0.1f).Circle({0.09f, -0.8f}, 0.1f);
    c.Body(boneShape, bs);
    Path meat = Path()
                    .MoveTo({0, 0.62f})
                    .CubicTo({0.42f, 0.62f}, {0.45f, 0.08f}, {0.12f, -0.22f})
                    .QuadTo({0, -0.3f}, {-0.12f, -0.22f})
                    .CubicTo({-0.45f, 0.08f}, {-0.42f, 0.62f}, {0, 0.62f})
                    .Close();
    BodyStyle ms;
    ms.base = Hex(0xC8702A);
    ms.outline = 0.06f;
    ms.rim = 0.05f;
    ms.light = 0.12f;
    ms.gloss = 0.2f;
    ms.outlineColor = Hex(0x5A2C0C);
    c.Body(meat, ms);
    eng::Image mask = c.Mask(meat);
    // The speckles fall in a box whose corners lie outside the meat, and the mask cuts them off
    // there. The painter gets the mask's address, so mask must stay alive until the last clipped
    // shape is drawn.
    c.P().SetClipMask(&mask);
    // The literal seed gives every drumstick the same speckles. The braces below draw x before y;
    // adding or reordering draws changes all later speckles.
    eng::RecipeRandom rnd(0xC41C);
    for (int i = 0; i < 18; ++i) {
        Vec2 p{rnd.Range(-0.3f, 0.3f), rnd.Range(-0.15f, 0.55f)};
        c.P().FillCircle(p, rnd.Range(0.03f, 0.06f), WithAlpha(Hex(0x9A4E16), 0.55f));
        c.P().FillCircle(p + Vec2{-0.015f, 0.015f}, 0.02f, WithAlpha(Hex(0xFFC77A), 0.6f));
    }
    c.P().Restore();
}

eng::SpriteArt Upgrade() {
    ArtCanvas c(0.7f, 0.7f);
    const float r = 0.25f;
    Bubble(c, r, Hex(0x2FD67A));
    for (int i = 0; i < 2; ++i) {
        // The chevrons peak at y = 0.03 and 0.13. Each is stroked 0.065 wide in dark, then 0.04 in
        // light, which leaves a dark edge of 0.0125 on both sides.
        float y = -0.02f + 0.1f * i;
        Path chevron = Path().Polyline({{-0.11f, y - 0.06f}, {0, y + 0.05f}, {0.11f, y - 0.06f}});
        c.P().Stroke(chevron, eng::StrokeStyle{0.065f, eng::LineCap::Round}, Hex(0x0B4A28));
        c.P().Stroke(chevron, eng::StrokeStyle{0.04f, eng::LineCap::Round}, i == 1 ? Color::White() : Hex(0xBFFFD8));
    }
    c.P().Fill(Path().Rect({-0.025f, -0.13f}, {0.025f, -0.04f}), Hex(0xBFFFD8));
    BubbleShine(c, r);
    return c.Finish();
}

eng::SpriteArt Buff() {
    ArtCanvas c(0.7f, 0.7f);
    const float r = 0.25f;
    Bubble(c, r, Hex(0xFF9A1F));
    auto star = StarPoints({0, -0.005f}, 0.15f, 0.065f);
    c.P().FillPolygon(star, Paint::Linear({0, 0.15f}, {0, -0.15f}, Hex(0xFFF6B0), Hex(0xFFC933)));
    c.P().Stroke(Path().Polygon(star), 0.02f, Hex(0x7A3A06));
    BubbleShine(c, r);
    return c.Finish();
}

eng::SpriteArt PickupCoin() {
    ArtCanvas c(0.5f, 0.5f);
    c.Glow({0, 0}, 0.24f, Hex(0xFFC933), 0.5f);
    CoinDisc(c, {0, 0}, 0.16f);
    return c.Finish();
}

eng::SpriteArt Kfc(bool big) {
    ArtCanvas c(big ? 0.9f : 0.62f, big ? 0.9f : 0.62f);
    c.Glow({0, 0}, big ? 0.42f : 0.28f, Hex(0xFFB04A), 0.5f);
    if (big) {
        Drumstick(c, {-0.14f, 0.04f}, 0.36f, 32);
        Drumstick(c, {0.14f, 0.04f}, 0.36f, -32);
        Drumstick(c, {0, 0.09f}, 0.4f, 0);
    } else {
        Drumstick(c, {0.02f, 0.05f}, 0.42f, -30);
    }
    return c.Finish();
}

eng::SpriteArt Coin() {
    ArtCanvas c(1.0f, 1.0f);
    CoinDisc(c, {0, 0}, 0.44f);
    return c.Finish();
}

// Builds rows from the bottom up, each one coin shorter than the row below. Size 1 has rows of 3
// and 2, other sizes rows of 5, 4, 3 and 2; with the loose coin at the end that makes 6 or 15.
// Adding size to the seed gives the two piles different jitter.
eng::SpriteArt CoinPile(int size) {
    ArtCanvas c(1.2f, 1.0f);
    eng::RecipeRandom rnd(0xC01 + static_cast<uint64_t>(size));
    int rows = size == 1 ? 2 : 4;
    for (int row = 0; row < rows; ++row) {
        int count = rows - row + 1;
        for (int i = 0; i < count; ++i) {
            float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 0.2f + rnd.Range(-0.02f, 0.02f);
            // Rows rise by 0.14 while a squashed coin is about 0.154 tall, so they overlap.
            float y = -0.3f + row * 0.14f + rnd.Range(-0.01f, 0.01f);
            CoinDisc(c, {x, y}, 0.14f, 0.55f);
        }
    }
    // Left unsquashed and drawn last, so this coin faces the viewer in front of the stack.
    CoinDisc(c, {size == 1 ? 0.18f : 0.3f, -0.05f + (size == 1 ? 0.0f : 0.2f)}, 0.15f);
    return c.Finish();
}

eng::SpriteArt Crystal() {
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, 0}, 0.48f, Hex(0xB45CFF), 0.45f);
    // Facets of a cut gem: crown on top, pavilion below.
    Vec2 top[4] = {{-0.3f, 0.12f}, {-0.14f, 0.3f}, {0.14f, 0.3f}, {0.3f, 0.12f}};
    Vec2 tip{0, -0.38f};
    Vec2 belt[3] = {{-0.12f, 0.12f}, {0.0f, 0.12f}, {0.12f, 0.12f}};
    const Color a = Hex(0xE7B8FF), b = Hex(0xB45CFF), d = Hex(0x6A22B8), e = Hex(0x8F3CE8);
    // The facets, edge lines and outline take their corners from the same points, so a corner
    // moved above moves in all of them and no gap opens.
    c.P().FillPolygon({top[0], top[1], belt[0]}, a);
    c.P().FillPolygon({top[1], top[2], belt[2], belt[0]}, Lighten(a, 0.3f));
    c.P().FillPolygon({top[2], top[3], belt[2]}, b);
    c.P().FillPolygon({top[0], belt[0], tip}, e);
    c.P().FillPolygon({belt[0], belt[2], tip}, b);
    c.P().FillPolygon({belt[2], top[3], tip}, d);
    Path gem = Path().Polygon({top[0], top[1], top[2], top[3], tip});
    c.P().Stroke(Path().Polyline({top[0], belt[0], top[1]}), 0.012f, WithAlpha(Color::White(), 0.5f));
    c.P().Stroke(Path().Polyline({top[2], belt[2], top[3]}), 0.012f, WithAlpha(Color::White(), 0.35f));
    c.P().Line(top[0], top[3], 0.012f, WithAlpha(Color::White(), 0.6f));
    c.P().Stroke(Path().Polyline({belt[0], tip, belt[2]}), 0.01f, WithAlpha(Hex(0x3A0A6A), 0.5f));
    c.P().Stroke(gem, 0.035f, Hex(0x2A0A4A));
    DrawLight(c, {-0.12f, 0.24f}, 0.025f, Color::White());
    return c.Finish();
}

eng::SpriteArt Star(bool on) {
    ArtCanvas c(1.0f, 1.0f);
    auto pts = StarPoints({0, -0.02f}, 0.44f, 0.2f);
    Path star = Path().Polygon(pts);
    if (on) {
        c.Glow({0, 0}, 0.5f, Hex(0xFFC933), 0.5f);
        BodyStyle s;
        s.base = Hex(0xFFC933);
        s.outline = 0.04f;
        s.rim = 0.07f;
        s.gloss = 0.35f;
        s.outlineColor = Hex(0x6A3A06);
        c.Body(star, s);
        c.P().FillPolygon(StarPoints({0, -0.02f}, 0.24f, 0.11f), WithAlpha(Hex(0xFFF3B0), 0.55f));
    } else {
        c.P().Fill(star, Paint::Linear({0, 0.44f}, {0, -0.44f}, Hex(0x3A4560), Hex(0x232A3C)));
        c.P().Stroke(star, 0.04f, Hex(0x121622));
        c.P().Stroke(Path().Polygon(StarPoints({0, -0.02f}, 0.36f, 0.165f)), 0.015f, WithAlpha(Hex(0x5A6A8A), 0.6f));
    }
    return c.Finish();
}

// Alpha climbs from 0.06 in the middle to 0.9 at the edge, so whatever the bubble surrounds stays
// visible through it.
eng::SpriteArt ShieldBubble() {
    ArtCanvas c(1.8f, 1.8f);
    const float r = 0.8f;
    const Color cyan = Hex(0x4AD8FF);
    c.P().FillCircle({0, 0}, r, Paint::Radial({0, 0}, r, {{0, WithAlpha(cyan, 0.06f)},
                                                        {0.7f, WithAlpha(cyan, 0.16f)},
                                                        {0.9f, WithAlpha(Lighten(cyan, 0.3f), 0.45f)},
                                                        {1, WithAlpha(Lighten(cyan, 0.6f), 0.9f)}}));
    // A faint hexagon lattice, fading towards the centre.
    Path hexes;
    const float s = 0.11f;
    for (int row = -9; row <= 9; ++row)
        for (int col = -9; col <= 9; ++col) {
            // Flat-topped hexagons of side s: columns are 1.5 s (0.165) apart, rows sqrt(3) s
            // (about 0.19), and odd columns sit half a row higher. col & 1 is also 1 for negative
            // odd columns, where col % 2 would give -1.
            Vec2 centre{col * s * 1.5f, row * s * 1.732f + (col & 1) * s * 0.866f};
            // Hexagons centred up to 0.76 out are kept and may reach 0.87, past the bubble's 0.8;
            // the clip below trims them.
            if (centre.Length() > r * 0.95f) continue;
            std::vector<Vec2> hex;
            for (int k = 0; k < 6; ++k) hex.push_back(centre + Vec2{s * std::cos(k * eng::kPi / 3), s * std::sin(k * eng::kPi / 3)});
            hexes.Polygon(hex);
        }
    eng::Image mask = c.Mask(Path().Circle({0, 0}, r));
    c.P().Save();
    c.P().SetClipMask(&mask);
    c.P().Stroke(hexes, 0.008f, Paint::Radial({0, 0}, r, {{0, WithAlpha(cyan, 0.0f)}, {0.6f, WithAlpha(cyan, 0.12f)},
                                                         {1, WithAlpha(Lighten(cyan, 0.4f), 0.45f)}}));
    c.P().Restore();
    c.P().Save();
    c.P().SetBlend(eng::ImageBlend::Additive);
    c.P().Stroke(Path().Arc({0, 0}, r * 0.85f, 110, 160), eng::StrokeStyle{0.06f, eng::LineCap::Round},
                 WithAlpha(Color::White(), 0.55f));
    c.P().Stroke(Path().Arc({0, 0}, r * 0.85f, 290, 310), eng::StrokeStyle{0.04f, eng::LineCap::Round},
                 WithAlpha(Color::White(), 0.3f));
    c.P().Restore();
    c.GlowBehind(0.06f, cyan, 0.6f);
    return c.Finish();
}

}  // namespace

// Pairs each name with a function that draws, not with a finished image. The lambdas capture
// nothing, so they stay valid however long the catalogue holds them.
void PickupArt::Register(eng::SpriteCatalogue& k) {
    k.Register("pickup_upgrade", [] { return Upgrade(); });
    k.Register("pickup_buff", [] { return Buff(); });
    k.Register("pickup_coin", [] { return PickupCoin(); });
    k.Register("pickup_kfc_small", [] { return Kfc(false); });
    k.Register("pickup_kfc_big", [] { return Kfc(true); });
    k.Register("coin", [] { return Coin(); });
    k.Register("coinPile1", [] { return CoinPile(1); });
    k.Register("coinPile2", [] { return CoinPile(2); });
    k.Register("crystal", [] { return Crystal(); });
    k.Register("starOn", [] { return Star(true); });
    k.Register("starOff", [] { return Star(false); });
    k.Register("shield_bubble", [] { return ShieldBubble(); });
}

}  // namespace orbitwing
