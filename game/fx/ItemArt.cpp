/*
 * Draws the shop and reward items from shared parts. Boosters and ship passes start from Orb and
 * lay their sign over it, boxes are put together from BoxBody and BoxCap, and the gold and crystal
 * packs grow with their number. Nearly all solid shapes take their finish from Style, which keeps
 * the set looking alike. Register ties each sprite name to a function that draws it, and the order
 * of drawing inside those functions decides what covers what.
 */
#include "game/fx/ItemArt.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/fx/ArtKit.h"
#include "game/fx/ShipArt.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// Sets one rim and gloss for every item; callers vary only the colour and, for small shapes, a
// thinner outline.
BodyStyle Style(Color c, float outline = 0.03f) {
    BodyStyle s;
    s.base = c;
    s.outline = outline;
    s.rim = 0.04f;
    s.gloss = 0.3f;
    return s;
}

// A glossy orb filling most of a canvas of `size` units, the background of every booster.
void Orb(ArtCanvas& c, float radius, Color color) {
    c.Glow({0, 0}, radius * 1.15f, color, 0.45f);
    // The dark disc shows only as an edge around the coloured one, which is 0.94 as wide: at
    // radius 0.44 the colour ends near 0.414, leaving about 0.026 of dark. The gradient's centre
    // sits up and to the left, the same side as the highlight below.
    c.P().FillCircle({0, 0}, radius, Hex(0x05070F));
    c.P().FillCircle({0, 0}, radius * 0.94f, Paint::Radial({-radius * 0.3f, radius * 0.35f}, radius * 1.2f, Lighten(color, 0.45f), Darken(color, 0.45f)));
    c.P().FillEllipse({-radius * 0.25f, radius * 0.5f}, {radius * 0.45f, radius * 0.22f}, WithAlpha(Color::White(), 0.35f), -20);
}

// The kind is the part of the sprite name after "booster_". A kind that matches no branch is drawn
// as the shield, so a new kind needs its own branch here as well as its name in Register.
eng::SpriteArt Booster(const std::string& kind) {
    ArtCanvas c(1.0f, 1.0f);
    const Color white = Hex(0xF6FAFF);
    if (kind == "upgrade") {
        Orb(c, 0.44f, Hex(0x3CC85A));
        c.Body(Path().Polygon({{0, 0.3f}, {0.24f, 0.04f}, {0.1f, 0.04f}, {0.1f, -0.28f}, {-0.1f, -0.28f}, {-0.1f, 0.04f}, {-0.24f, 0.04f}}), Style(white));
    } else if (kind == "buff") {
        Orb(c, 0.44f, Hex(0xFF8A1E));
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between the outer
            // radius 0.3 and the inner 0.13, which gives five tips. Point 0 is (0, 0.3) and point
            // 5, at the bottom, is an inner one.
            const float a = 3.14159265f * (0.5f + i * 0.2f), r = i % 2 == 0 ? 0.3f : 0.13f;
            star.push_back({r * std::cos(a), r * std::sin(a)});
        }
        c.Body(Path().Polygon(star), Style(Hex(0xFFF0A0)));
    } else if (kind == "life") {
        Orb(c, 0.44f, Hex(0xF0384A));
        c.Body(Path().MoveTo({0, -0.26f}).CubicTo({-0.36f, 0.0f}, {-0.28f, 0.3f}, {0, 0.15f}).CubicTo({0.28f, 0.3f}, {0.36f, 0.0f}, {0, -0.26f}).Close(),
               Style(white));
    } else if (kind == "rocket") {
        Orb(c, 0.44f, Hex(0x9A4AFF));
        // Fins and flame come before the hull, so the hull covers their inner ends and they seem
        // to grow out of it.
        c.Body(Path().Polygon({{-0.2f, -0.1f}, {-0.3f, -0.22f}, {-0.1f, -0.2f}}), Style(Hex(0xFF5A3A)));
        c.Body(Path().Polygon({{0.2f, -0.1f}, {0.3f, -0.22f}, {0.1f, -0.2f}}), Style(Hex(0xFF5A3A)));
        DrawFlame(c, {0, -0.22f}, {0, -1}, 0.12f, 0.14f, Hex(0xFFB03A));
        c.Body(Path().MoveTo({0, 0.32f}).CubicTo({0.12f, 0.2f}, {0.12f, 0.0f}, {0.1f, -0.22f}).LineTo({-0.1f, -0.22f})
                   .CubicTo({-0.12f, 0.0f}, {-0.12f, 0.2f}, {0, 0.32f}).Close(), Style(white));
        c.P().FillCircle({0, 0.08f}, 0.045f, Hex(0x3AA8FF));
    } else {  // shield
        Orb(c, 0.44f, Hex(0x2F7BFF));
        c.Body(Path().MoveTo({0, 0.3f}).QuadTo({0.14f, 0.24f}, {0.26f, 0.24f}).CubicTo({0.26f, 0.0f}, {0.17f, -0.2f}, {0, -0.3f})
                   .CubicTo({-0.17f, -0.2f}, {-0.26f, 0.0f}, {-0.26f, 0.24f}).QuadTo({-0.14f, 0.24f}, {0, 0.3f}).Close(), Style(white));
    }
    return c.Finish();
}

// A pass for another ship: the ship over an orb, with a ticket corner.
eng::SpriteArt ShipPass(int ship) {
    ArtCanvas c(1.4f, 1.4f);
    Orb(c, 0.64f, Hex(0x2A4380));
    eng::SpriteArt art = ShipArt::Ship(ship);
    eng::Image& target = c.P().Target();
    // Half the difference of the two image sizes centres the ship's pixels on the orb without
    // scaling them. This has to come before the ticket, which would otherwise be covered where the
    // ship reaches the corner.
    target.Composite(art.image, (target.Width() - art.image.Width()) / 2, (target.Height() - art.image.Height()) / 2);
    c.Body(Path().RoundedRect({0.22f, -0.62f}, {0.62f, -0.34f}, 0.06f), Style(Hex(0xFFC933)));
    c.P().Line({0.32f, -0.48f}, {0.52f, -0.48f}, 0.04f, Hex(0x5A3A05));
    return c.Finish();
}

Color BoxColour(int id) {
    static const uint32_t colours[] = {0x2F8CFF, 0xB04AFF, 0xFFB020};
    // An id outside 1..3 takes the first colour, which also keeps the index inside the table.
    return Hex(colours[(id >= 1 && id <= 3 ? id : 1) - 1]);
}

// The body of a box: a chest with a ribbon down its middle and metal corners; `y` its top edge.
void BoxBody(ArtCanvas& c, int id, float top) {
    // Box 3 is amber itself, so its ribbon is red where the others have gold. BoxCap makes the
    // same choice, and the two must agree for the ribbon to run on from lid to body.
    const Color main = BoxColour(id), ribbon = id == 3 ? Hex(0xE8343A) : Hex(0xFFD24A);
    c.Body(Path().RoundedRect({-0.42f, top - 0.52f}, {0.42f, top}, 0.06f), Style(main));
    c.P().Fill(Path().Rect({-0.08f, top - 0.52f + 0.02f}, {0.08f, top - 0.01f}), ribbon);
    for (float s : {-1.0f, 1.0f}) c.P().FillCircle({s * 0.33f, top - 0.43f}, 0.035f, Hex(0xE8ECF4));
    c.P().Fill(Path().RoundedRect({-0.06f, top - 0.16f}, {0.06f, top - 0.04f}, 0.02f), Hex(0x3A2A0A));
}

// The lid: wider than the body, with the ribbon and a bow on top; `bottom` its lower edge.
void BoxCap(ArtCanvas& c, int id, float bottom) {
    const Color main = Lighten(BoxColour(id), 0.12f), ribbon = id == 3 ? Hex(0xE8343A) : Hex(0xFFD24A);
    // The loops tilt 25 degrees in opposite directions. They are drawn before the lid, which hides
    // their lower edges, and the knot is drawn last over their meeting point.
    for (float s : {-1.0f, 1.0f})
        c.Body(Path().Ellipse({s * 0.1f, bottom + 0.27f}, {0.1f, 0.07f}, s * 25), Style(ribbon, 0.025f));
    c.Body(Path().RoundedRect({-0.47f, bottom}, {0.47f, bottom + 0.22f}, 0.06f), Style(main));
    c.P().Fill(Path().Rect({-0.08f, bottom + 0.02f}, {0.08f, bottom + 0.2f}), ribbon);
    c.P().FillCircle({0, bottom + 0.25f}, 0.045f, ribbon);
}

eng::SpriteArt Box(int id, int part) {  // part 0 whole, 1 cap, 2 body
    if (part == 1) {
        ArtCanvas c(1.0f, 0.44f);
        // Lid and body each get a canvas cut close to them. The lid spans -0.17 to 0.05 and its
        // bow rises to about 0.18, under the canvas top at 0.22; the body spans -0.25 to 0.27
        // within 0.32 either way.
        BoxCap(c, id, -0.17f);
        return c.Finish();
    }
    if (part == 2) {
        ArtCanvas c(1.0f, 0.64f);
        BoxBody(c, id, 0.27f);
        return c.Finish();
    }
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, 0}, 0.5f, BoxColour(id), 0.35f);
    BoxBody(c, id, 0.12f);
    // The lid's lower edge at 0.08 lies 0.04 below the body's top at 0.12, and being drawn second
    // it covers the seam.
    BoxCap(c, id, 0.08f);
    return c.Finish();
}

// A pile of `n` coins: a fan of stacks, tallest in the middle.
eng::SpriteArt GoldPack(int n) {
    ArtCanvas c(1.2f, 1.0f);
    c.Glow({0, -0.05f}, 0.55f, Hex(0xFFC933), 0.3f);
    const int stacks = 1 + (n + 1) / 2;
    for (int s = 0; s < stacks; ++s) {
        const float x = (s - (stacks - 1) * 0.5f) * 0.22f;
        // Stacks lose coins in step with their distance from the middle. For n = 6 there are 4
        // stacks, at x -0.33, -0.11, 0.11 and 0.33, holding 5, 7, 7 and 5 coins; for n = 1 there
        // are 2 stacks of 2.
        const int height = 2 + n - std::abs(2 * s - (stacks - 1));
        // Coins go from the bottom up, so each one overlaps the coin beneath and leaves its edge
        // showing.
        for (int i = 0; i < height; ++i) {
            const Vec2 at{x, -0.32f + i * 0.065f};
            c.P().FillEllipse(at, {0.12f, 0.05f}, Hex(0x7A4A0A));
            c.P().FillEllipse(at + Vec2{0, 0.012f}, {0.115f, 0.045f}, Paint::Linear(at + Vec2{-0.1f, 0}, at + Vec2{0.1f, 0}, Hex(0xFFE27A), Hex(0xD8901A)));
        }
    }
    if (n >= 4) c.Body(Path().Ellipse({0.3f, 0.22f}, {0.14f, 0.06f}, 20), Style(Hex(0xFFD24A), 0.02f));
    return c.Finish();
}

// A cluster of `n` + 1 gems around a big one.
eng::SpriteArt CrystalPack(int n) {
    ArtCanvas c(1.2f, 1.0f);
    c.Glow({0, 0}, 0.55f, Hex(0xC050FF), 0.35f);
    auto gem = [&](Vec2 at, float r) {
        c.Body(Path().Polygon({at + Vec2{0, r}, at + Vec2{r * 0.7f, r * 0.3f}, at + Vec2{r * 0.45f, -r}, at + Vec2{-r * 0.45f, -r},
                               at + Vec2{-r * 0.7f, r * 0.3f}}), Style(Hex(0xB84AFF), 0.02f));
        c.P().FillPolygon({at + Vec2{0, r * 0.8f}, at + Vec2{r * 0.35f, r * 0.25f}, at + Vec2{-r * 0.35f, r * 0.25f}}, WithAlpha(Color::White(), 0.5f));
    };
    const Vec2 spots[] = {{-0.3f, -0.2f}, {0.3f, -0.2f}, {-0.42f, 0.05f}, {0.42f, 0.05f}, {-0.16f, -0.32f}, {0.16f, -0.32f}};
    // Small gems fill the spots in left and right pairs, so an even n is symmetrical; the limit of
    // 6 is the table's length. The big gem follows to stand in front, its radius growing from 0.28
    // at n = 1 to 0.38 at n = 6.
    for (int i = 0; i < n && i < 6; ++i) gem(spots[i], 0.13f);
    gem({0, 0.02f}, 0.26f + 0.02f * n);
    return c.Finish();
}

}  // namespace

void ItemArt::Register(eng::SpriteCatalogue& k) {
    // The lambdas capture by value, so each keeps its own kind or number after the loop has moved
    // on.
    for (const char* kind : {"upgrade", "buff", "life", "rocket", "shield"})
        k.Register(std::string("booster_") + kind, [kind = std::string(kind)] { return Booster(kind); });
    for (int ship = 2; ship <= 7; ++ship) k.Register("booster_ship_" + std::to_string(ship), [ship] { return ShipPass(ship); });
    for (int id = 1; id <= 3; ++id) {
        const std::string box = "box_" + std::to_string(id);
        k.Register(box, [id] { return Box(id, 0); });
        k.Register(box + "_cap", [id] { return Box(id, 1); });
        k.Register(box + "_main", [id] { return Box(id, 2); });
    }
    for (int n = 1; n <= 6; ++n) {
        k.Register("gold_pack_" + std::to_string(n), [n] { return GoldPack(n); });
        k.Register("crystal_pack_" + std::to_string(n), [n] { return CrystalPack(n); });
    }
}

}  // namespace orbitwing
