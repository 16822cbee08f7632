/*
 * Draws the duck enemies from one set of part functions, used both for separate rig pieces and for
 * the assembled preview. A skin name is turned into a Palette, whose kind chooses the branches
 * inside the part functions. Each part is drawn around its own pivot at the origin: Part gives it
 * a canvas of its own, while WholeDuck moves the same functions into place with painter
 * transforms. Register ties the names to functions that look the palette up again when they draw.
 */
#include "game/fx/DuckArt.h"

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// Selects the markings, eyes, wing shade and headgear. A further value would get the plain body
// markings, yet HasGear would report gear for it and Gear would draw nothing.
enum class Kind { Plain, Bomb, Cyborg };

struct Palette {
    Kind kind = Kind::Plain;
    Color body, belly, head, beak, feet, iris;
    Color gear = Color::Black();  // helmet or visor frame
    bool neckRing = false;        // the mallard's white collar
};

// Sets the common orange beak and feet and the dark iris first, so a skin lists only what differs.
// An unknown name falls through to the mallard.
Palette PaletteOf(const std::string& skin) {
    Palette p;
    p.beak = Hex(0xFF9124);
    p.feet = Hex(0xFF8A1F);
    p.iris = Hex(0x1B1B24);
    if (skin == "vitcon1") {
        p.body = Hex(0xFFD43B); p.belly = Hex(0xFFF0A0); p.head = Hex(0xFFD43B);
    } else if (skin == "vitcon2") {
        p.body = Hex(0xF1F3F6); p.belly = Hex(0xFFFFFF); p.head = Hex(0xF1F3F6);
    } else if (skin == "vitcon3") {
        p.body = Hex(0x7BD650); p.belly = Hex(0xC8F29C); p.head = Hex(0x5CC23E);
    } else if (skin == "vitbom1") {
        p.kind = Kind::Bomb; p.body = Hex(0x2C2D3A); p.belly = Hex(0x4A4C5E); p.head = Hex(0x2C2D3A);
        p.iris = Hex(0xFF2A2A); p.gear = Hex(0x474C5C);
    } else if (skin == "vitbom2") {
        p.kind = Kind::Bomb; p.body = Hex(0x3A2748); p.belly = Hex(0x5E4272); p.head = Hex(0x3A2748);
        p.iris = Hex(0xFF7A1A); p.gear = Hex(0x7A2E2E); p.beak = Hex(0xE0631C);
    } else if (skin == "vitcbg1") {
        p.kind = Kind::Cyborg; p.body = Hex(0x9AA7B8); p.belly = Hex(0xC9D3DF); p.head = Hex(0xA9B5C4);
        p.iris = Hex(0xFF2A2A); p.gear = Hex(0x2D3340); p.beak = Hex(0xC7CFD9); p.feet = Hex(0x69758A);
    } else if (skin == "vitcbg2") {
        p.kind = Kind::Cyborg; p.body = Hex(0x5E6878); p.belly = Hex(0x8994A6); p.head = Hex(0x6D788A);
        p.iris = Hex(0xFF3A20); p.gear = Hex(0xC9A23A); p.beak = Hex(0x9AA4B2); p.feet = Hex(0x4A5262);
    } else {  // default: a mallard
        p.body = Hex(0xC89B6C); p.belly = Hex(0xE9D2B0); p.head = Hex(0x2F9E62); p.neckRing = true;
    }
    return p;
}

BodyStyle Soft(Color base) {
    BodyStyle s;
    s.base = base;
    s.outline = 0.02f;
    s.rim = 0.035f;
    s.gloss = 0.18f;
    // The outline is a dark shade of the part's own colour, so a yellow duck gets a dark yellow
    // edge and a grey one a dark grey edge.
    s.outlineColor = Darken(base, 0.8f);
    return s;
}

// Parts are drawn around their own pivot in the canvas's current transform.
void Body(ArtCanvas& c, const Palette& p) {
    Path body = Path().Ellipse({0, 0}, {0.2f, 0.17f});
    c.Body(body, Soft(p.body));
    // Markings may be drawn to the full width and are trimmed by this mask. The bomb duck's belt,
    // for example, runs to 0.2 on both sides, a width the ellipse has only at y = 0.
    eng::Image mask = c.Mask(body);
    c.P().Save();
    c.P().SetClipMask(&mask);
    // The belly colour fades to clear at the edge of its gradient, so it blends into the body
    // without an outline.
    c.P().Fill(Path().Ellipse({0, -0.04f}, {0.12f, 0.11f}),
               Paint::Radial({0, -0.02f}, 0.13f, WithAlpha(p.belly, 0.95f), WithAlpha(p.belly, 0.0f)));
    if (p.kind == Kind::Cyborg) {
        for (float y : {0.02f, -0.06f}) c.P().Line({-0.19f, y}, {0.19f, y}, 0.008f, WithAlpha(Darken(p.body, 0.6f), 0.7f));
        for (float x : {-0.12f, 0.12f})
            for (float y : {0.06f, -0.02f, -0.1f}) c.P().FillCircle({x, y}, 0.009f, Darken(p.body, 0.5f));
        c.P().Fill(Path().RoundedRect({-0.05f, -0.02f}, {0.05f, 0.06f}, 0.015f), Darken(p.body, 0.55f));
        // The lamp uses the iris colour, so a cyborg's chest matches its eyes.
        c.P().FillCircle({0, 0.02f}, 0.022f, Paint::Radial({0, 0.02f}, 0.022f, Color::White(), p.iris));
    } else if (p.kind == Kind::Bomb) {
        c.P().Fill(Path().Rect({-0.2f, -0.005f}, {0.2f, 0.025f}), WithAlpha(Hex(0xE8B83A), 0.85f));
    } else {
        // Feather scallops on the flanks.
        for (float s : {1.0f, -1.0f})
            for (int i = 0; i < 3; ++i)
                c.P().Stroke(Path().Arc({s * (0.1f + 0.02f * i), 0.04f - 0.06f * i}, 0.035f, s > 0 ? 200 : -20, s > 0 ? 340 : 160),
                             0.008f, WithAlpha(Darken(p.body, 0.4f), 0.6f));
    }
    c.P().Restore();
}

void Head(ArtCanvas& c, const Palette& p) {
    Path head = Path().Circle({0, 0}, 0.14f);
    c.Body(head, Soft(p.head));
    if (p.neckRing) {
        // The collar's arc meets the head's outline at its two ends, about 0.14 from the centre,
        // so the stroke's outer part would stick out there without the mask.
        eng::Image mask = c.Mask(head);
        c.P().Save();
        c.P().SetClipMask(&mask);
        c.P().Stroke(Path().Arc({0, 0.02f}, 0.15f, 215, 325), 0.022f, Hex(0xF4F1EA));
        c.P().Restore();
    }
    // The cheek blush is for plain ducks; the other kinds paint it with zero alpha, which leaves
    // no mark.
    c.P().FillEllipse({-0.075f, -0.045f}, {0.03f, 0.018f}, WithAlpha(Hex(0xFF7A8A), p.kind == Kind::Plain ? 0.45f : 0.0f));
    c.P().FillEllipse({0.075f, -0.045f}, {0.03f, 0.018f}, WithAlpha(Hex(0xFF7A8A), p.kind == Kind::Plain ? 0.45f : 0.0f));
}

void Beak(ArtCanvas& c, const Palette& p) {
    Path bill = Path()
                    .MoveTo({-0.06f, 0.02f})
                    .QuadTo({0, 0.045f}, {0.06f, 0.02f})
                    .QuadTo({0.075f, -0.025f}, {0.0f, -0.04f})
                    .QuadTo({-0.075f, -0.025f}, {-0.06f, 0.02f})
                    .Close();
    c.Body(bill, Soft(p.beak));
    // The mouth line and nostrils take a darkened beak colour, so they follow the skin.
    c.P().Line({-0.045f, -0.002f}, {0.045f, -0.002f}, 0.008f, WithAlpha(Darken(p.beak, 0.6f), 0.8f));
    c.P().FillCircle({-0.018f, 0.018f}, 0.006f, Darken(p.beak, 0.6f));
    c.P().FillCircle({0.018f, 0.018f}, 0.006f, Darken(p.beak, 0.6f));
}

// The right eye (seen from the front: on the duck's left, x > 0); the rig mirrors it.
void Eye(ArtCanvas& c, const Palette& p) {
    // A cyborg's eye is just a glowing lens, so it returns before the white, the outline and the
    // brow.
    if (p.kind == Kind::Cyborg) {
        c.Glow({0, 0}, 0.06f, p.iris, 0.9f);
        c.P().FillCircle({0, 0}, 0.022f, Paint::Radial({0, 0}, 0.022f, Color::White(), p.iris));
        return;
    }
    c.P().FillEllipse({0, 0}, {0.04f, 0.05f}, Color::White());
    c.P().Stroke(Path().Ellipse({0, 0}, {0.04f, 0.05f}), 0.01f, Hex(0x1B1B24));
    // The glow goes under the iris, which keeps the iris edge crisp against it.
    if (p.kind == Kind::Bomb) c.Glow({-0.008f, -0.005f}, 0.05f, p.iris, 0.6f);
    // The iris sits a little towards the beak. Since the other eye is a mirror image, both look
    // inwards.
    c.P().FillEllipse({-0.008f, -0.006f}, {0.022f, 0.028f}, p.iris);
    if (p.kind == Kind::Bomb) c.P().FillCircle({-0.008f, -0.006f}, 0.009f, Hex(0x1B0808));
    c.P().FillCircle({-0.0f, 0.006f}, 0.008f, Color::White());
    // An angry brow slanting down towards the beak.
    c.P().Line({-0.045f, 0.05f}, {0.04f, 0.075f}, 0.018f, Hex(0x1B1B24));
}

// The right wing hanging from the shoulder at the pivot, tip pointing out and down.
void Wing(ArtCanvas& c, const Palette& p) {
    // The outline leaves the shoulder, sweeps over to the tip at (0.18, -0.14) and comes back
    // along the lower edge to just below the shoulder.
    Path wing = Path()
                    .MoveTo({0, 0.02f})
                    .CubicTo({0.08f, 0.05f}, {0.17f, -0.02f}, {0.18f, -0.14f})
                    .CubicTo({0.12f, -0.12f}, {0.06f, -0.12f}, {0.0f, -0.08f})
                    .Close();
    // Wings are a shade darker than the body so that they stand apart from it; the cyborg's
    // difference is the larger one.
    Color base = p.kind == Kind::Cyborg ? Darken(p.body, 0.15f) : Darken(p.body, 0.08f);
    c.Body(wing, Soft(base));
    Color line = WithAlpha(Darken(base, 0.5f), 0.7f);
    c.P().Line({0.05f, -0.02f}, {0.14f, -0.1f}, 0.008f, line);
    c.P().Line({0.03f, -0.05f}, {0.10f, -0.11f}, 0.008f, line);
}

void Foot(ArtCanvas& c, const Palette& p) {
    // From the ankle the outline visits four toe points, at x = 0.06, 0.02, -0.02 and -0.06. The
    // curves between them bend up towards the ankle and form the webbing.
    Path foot = Path()
                    .MoveTo({-0.015f, 0.0f})
                    .LineTo({0.015f, 0.0f})
                    .LineTo({0.06f, -0.05f})
                    .QuadTo({0.03f, -0.035f}, {0.02f, -0.06f})
                    .QuadTo({0, -0.04f}, {-0.02f, -0.06f})
                    .QuadTo({-0.03f, -0.035f}, {-0.06f, -0.05f})
                    .Close();
    c.Body(foot, Soft(p.feet));
}

// Helmet with a lit fuse (bomb ducks) or visor and antenna (cyborgs), around the head's centre.
void Gear(ArtCanvas& c, const Palette& p) {
    // Both kinds of gear are placed around the head's centre; a plain palette passes through both
    // branches and draws nothing.
    if (p.kind == Kind::Bomb) {
        // The dome's radius of 0.15 is slightly more than the head's 0.14, so it covers the top of
        // the head with its outline.
        Path helmet = Path().MoveTo({-0.15f, 0.03f}).Arc({0, 0.03f}, 0.15f, 180, 0).LineTo({0.15f, 0.03f})
                          .QuadTo({0, 0.0f}, {-0.15f, 0.03f}).Close();
        c.Body(helmet, Soft(p.gear));
        c.P().Fill(Path().Rect({-0.15f, 0.02f}, {0.15f, 0.045f}), Darken(p.gear, 0.4f));
        // The fuse cap starts at 0.16, below the dome's top at 0.18, so it looks set into the
        // helmet.
        c.Body(Path().Rect({-0.025f, 0.16f}, {0.025f, 0.2f}), Soft(Hex(0x8A8F9C)));
        c.P().Stroke(Path().MoveTo({0, 0.2f}).QuadTo({0.02f, 0.25f}, {0.06f, 0.255f}), 0.012f, Hex(0xC8B48A));
        c.Glow({0.065f, 0.26f}, 0.06f, Hex(0xFFB02E), 1.0f);
        DrawLight(c, {0.065f, 0.26f}, 0.012f, Hex(0xFFE07A));
        return;
    }
    if (p.kind == Kind::Cyborg) {
        // The antenna is drawn before the visor, so the visor frame stays in front.
        c.P().Line({0.06f, 0.12f}, {0.1f, 0.23f}, 0.012f, Hex(0x3A4150));
        DrawLight(c, {0.1f, 0.235f}, 0.016f, Hex(0xFF3030));
        Path visor = Path().RoundedRect({-0.13f, 0.005f}, {0.13f, 0.075f}, 0.03f);
        c.Body(visor, Soft(p.gear));
        // The glass is inset by 0.015 at the sides and 0.013 above and below, which leaves the
        // gear colour showing as a frame.
        Path glass = Path().RoundedRect({-0.115f, 0.018f}, {0.115f, 0.062f}, 0.02f);
        c.P().Fill(glass, Paint::Linear({0, 0.062f}, {0, 0.018f}, Hex(0xFF5A4A), Hex(0x9A0E0E)));
        c.Glow({0.045f, 0.04f}, 0.05f, Hex(0xFF2A2A), 0.9f);
        c.Glow({-0.045f, 0.04f}, 0.05f, Hex(0xFF2A2A), 0.9f);
        c.P().Line({-0.1f, 0.052f}, {0.1f, 0.052f}, 0.006f, WithAlpha(Color::White(), 0.5f));
    }
}

void Crown(ArtCanvas& c) {
    Path crown = Path().Polygon({{-0.1f, 0.12f}, {-0.11f, 0.22f}, {-0.055f, 0.17f}, {0.0f, 0.24f},
                                 {0.055f, 0.17f}, {0.11f, 0.22f}, {0.1f, 0.12f}});
    // The crown takes no palette: its gold is the same whichever duck wears it.
    BodyStyle s = Soft(Hex(0xFFC933));
    s.outlineColor = Hex(0x5A3A08);
    c.Body(crown, s);
    // The lamps sit on the crown's points, the middle one higher at 0.24. The exact comparison
    // works because x comes straight from the literal 0.0f in the list.
    for (float x : {-0.11f, 0.0f, 0.11f}) DrawLight(c, {x, x == 0.0f ? 0.24f : 0.22f}, 0.012f, Hex(0xFF4A6A));
    c.P().FillCircle({0, 0.15f}, 0.016f, Hex(0x3AD1FF));
}

// Used by both Register and WholeDuck, so a skin has a gear sprite exactly when its preview wears
// gear.
bool HasGear(const Palette& p) { return p.kind != Kind::Plain; }

// Places a part at an offset in the whole-duck drawing.
template <typename F>
void At(ArtCanvas& c, Vec2 offset, float sx, F draw) {
    // The move comes before the scale, so an sx of -1 flips the part about its own pivot and
    // leaves its offset alone.
    c.P().Save();
    c.P().Translate(offset);
    c.P().Scale(sx, 1);
    draw();
    c.P().Restore();
}

// Paints from back to front: feet and wings first so that the body hides their roots, then head,
// eyes, beak and gear.
void WholeDuck(ArtCanvas& c, const Palette& p) {
    At(c, {0.07f, -0.24f}, 1, [&] { Foot(c, p); });
    At(c, {-0.07f, -0.24f}, 1, [&] { Foot(c, p); });
    c.P().Save();
    c.P().Translate({0.15f, 0.0f});
    c.P().Rotate(8);
    Wing(c, p);
    c.P().Restore();
    c.P().Save();
    c.P().Translate({-0.15f, 0.0f});
    // Mirroring before the turn mirrors the 8 degrees as well, so both wings spread alike. In the
    // other order the left wing would tilt the wrong way.
    c.P().Scale(-1, 1);
    c.P().Rotate(8);
    Wing(c, p);
    c.P().Restore();
    At(c, {0, -0.08f}, 1, [&] { Body(c, p); });
    At(c, {0, 0.16f}, 1, [&] { Head(c, p); });
    At(c, {0.055f, 0.185f}, 1, [&] { Eye(c, p); });
    // The flip turns the right eye into the left one, with its brow slanting down to the beak too.
    At(c, {-0.055f, 0.185f}, -1, [&] { Eye(c, p); });
    At(c, {0, 0.115f}, 1, [&] { Beak(c, p); });
    // Gear goes on last because the visor must cover the eyes. They sit 0.025 above the head's
    // centre, inside the visor's span of 0.005 to 0.075.
    if (HasGear(p)) At(c, {0, 0.16f}, 1, [&] { Gear(c, p); });
}

}  // namespace

const std::vector<std::string>& DuckArt::Skins() {
    // A new skin needs its name here and a branch in PaletteOf; with the name alone it would be
    // drawn as a mallard.
    static const std::vector<std::string> skins = {"default", "vitcon1", "vitcon2", "vitcon3",
                                                   "vitbom1", "vitbom2", "vitcbg1", "vitcbg2"};
    return skins;
}

eng::SpriteArt DuckArt::Part(const std::string& skin, const std::string& part) {
    Palette p = PaletteOf(skin);
    if (part == "body") { ArtCanvas c(0.5f, 0.42f); Body(c, p); return c.Finish(); }
    if (part == "head") { ArtCanvas c(0.34f, 0.34f); Head(c, p); return c.Finish(); }
    if (part == "beak") { ArtCanvas c(0.18f, 0.12f); Beak(c, p); return c.Finish(); }
    if (part == "eye") { ArtCanvas c(0.14f, 0.2f); Eye(c, p); return c.Finish(); }
    // The third canvas argument puts the pivot off centre, up and to the left, because the wing
    // hangs down and to the right of its shoulder. The canvas then spans x from -0.02 to 0.22,
    // enough for a tip at 0.18.
    if (part == "wing") { ArtCanvas c(0.24f, 0.24f, {-0.1f, 0.04f}); Wing(c, p); return c.Finish(); }
    if (part == "foot") { ArtCanvas c(0.16f, 0.1f, {0, 0.035f}); Foot(c, p); return c.Finish(); }
    // The pivot stays at the head's centre while most of the canvas lies above it, which makes
    // room for the fuse and its glow.
    if (part == "gear") { ArtCanvas c(0.34f, 0.62f, {0, -0.12f}); Gear(c, p); return c.Finish(); }
    if (part == "crown") { ArtCanvas c(0.34f, 0.6f, {0, -0.1f}); Crown(c); return c.Finish(); }
    return {};
}

eng::SpriteArt DuckArt::Whole(const std::string& skin) {
    Palette p = PaletteOf(skin);
    ArtCanvas c(0.74f, 0.84f, {0, -0.02f});
    WholeDuck(c, p);
    return c.Finish();
}

void DuckArt::Register(eng::SpriteCatalogue& catalogue) {
    for (const std::string& skin : Skins()) {
        Palette p = PaletteOf(skin);
        // The drawing function owns copies of both names, so it can still be called after the loop
        // has ended.
        for (const char* part : {"body", "head", "beak", "eye", "wing", "foot"})
            catalogue.Register("duck_" + skin + "_" + part, [skin, part = std::string(part)] { return Part(skin, part); });
        if (HasGear(p)) catalogue.Register("duck_" + skin + "_gear", [skin] { return Part(skin, "gear"); });
        catalogue.Register("duck_" + skin, [skin] { return Whole(skin); });
    }
    // One crown serves all skins; Part needs some skin name, but the crown drawing ignores it.
    catalogue.Register("duck_crown", [] { return Part("default", "crown"); });
}

}  // namespace orbitwing
