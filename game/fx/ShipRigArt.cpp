/*
 * Draws the separate parts of each ship's rig in that ship's colours and sizes. LookOf supplies
 * one record per ship, Part picks the drawing function by name, and that function sizes its canvas
 * from the record and places its shapes relative to it, so a changed size rescales the part. Parts
 * is the list of names that Register combines with the ship numbers, and each name in it needs a
 * branch in Part. Wings, arms, legs and back wings are drawn for one side only, with the root at
 * the left or the joint at the top.
 */
#include "game/fx/ShipRigArt.h"

#include <algorithm>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// Pixel density of each part's canvas: a quad 0.30 units wide gets 0.6 * kBattlePixelsPerUnit
// pixels across.
constexpr float kRigPixelsPerUnit = 2 * kBattlePixelsPerUnit;
const Color kGunmetal = Hex(0x4A5468);
const Color kDarkLine = {0.05f, 0.06f, 0.10f, 0.55f};

// Each ship's colours, as its battle sprite has them, and the sizes of its rig's quads.
struct ShipLook {
    Color main;     // wings, stripes, armour plates
    Color hull;     // fuselage and robot body
    Color canopy;   // glass and visor
    Color glow;     // engine light
    Vec2 hullSize, wingSize;
    // Widths, from which the heights follow: 1.6 times the width for the cockpit, 0.9 times for
    // the engine.
    float cockpit, engine;
    Vec2 torso;
    // The head is the side of a square, arm and leg are heights whose widths stand in Part, and
    // back is a width.
    float head, arm, leg, back;
};

// The values are matched to the fields of ShipLook by position alone, so a field added or moved
// there needs the same change in every row. The four colours repeat those in ShipArt.cpp and have
// to be kept equal by hand. A number outside 2 to 7 gets the look of ship 1.
ShipLook LookOf(int ship) {
    switch (ship) {
        case 2: return {Hex(0x8CF03C), Hex(0x3C4A3A), Hex(0xC9FF6E), Hex(0xB8FF5A), {0.30f, 1.05f}, {0.36f, 0.40f},
                        0.14f, 0.18f, {0.36f, 0.46f}, 0.22f, 0.36f, 0.40f, 0.50f};
        case 3: return {Hex(0x3D7BFF), Hex(0xB9C7DC), Hex(0x62B0FF), Hex(0x5EA8FF), {0.40f, 0.90f}, {0.46f, 0.30f},
                        0.18f, 0.24f, {0.44f, 0.40f}, 0.26f, 0.32f, 0.34f, 0.44f};
        case 4: return {Hex(0xFF3CD2), Hex(0x40304E), Hex(0xFF8AE8), Hex(0xFF6BE6), {0.44f, 1.10f}, {0.48f, 0.38f},
                        0.17f, 0.26f, {0.48f, 0.46f}, 0.25f, 0.38f, 0.38f, 0.54f};
        case 5: return {Hex(0xFF3B3B), Hex(0x3A3F4C), Hex(0xFF9A7A), Hex(0xFF7A3B), {0.32f, 1.15f}, {0.40f, 0.44f},
                        0.15f, 0.20f, {0.38f, 0.50f}, 0.23f, 0.40f, 0.42f, 0.58f};
        case 6: return {Hex(0xFF8A1F), Hex(0x4A3C34), Hex(0xFFB45E), Hex(0xFFB13B), {0.42f, 1.00f}, {0.50f, 0.32f},
                        0.19f, 0.22f, {0.46f, 0.44f}, 0.27f, 0.36f, 0.36f, 0.52f};
        case 7: return {Hex(0xFFC933), Hex(0x2E2A36), Hex(0xFFD86A), Hex(0xFFD45A), {0.36f, 1.08f}, {0.44f, 0.42f},
                        0.16f, 0.23f, {0.42f, 0.48f}, 0.24f, 0.38f, 0.40f, 0.60f};
        default: return {Hex(0x2EE6FF), Hex(0xD8E2EE), Hex(0x46C8FF), Hex(0x49D8FF), {0.34f, 0.95f}, {0.42f, 0.34f},
                         0.16f, 0.20f, {0.40f, 0.42f}, 0.24f, 0.34f, 0.36f, 0.46f};
    }
}

BodyStyle Style(Color base, float gloss = 0.2f) {
    BodyStyle s;
    s.base = base;
    s.gloss = gloss;
    // Tied to kEdge: a line of 0.018 fits the margin of 0.02, while a thicker one could be cut
    // off.
    s.outline = 0.018f;
    return s;
}

// Margin left around a part so its outline is not cut by the canvas edge.
constexpr float kEdge = 0.02f;

eng::SpriteArt Hull(const ShipLook& k) {
    // hw and hh are the half sizes inside the margin. Ship 1, 0.34 by 0.95, gets hw = 0.15 and hh
    // = 0.455, so nose and tail lie at y = 0.455 and -0.455.
    const float w = k.hullSize.x, h = k.hullSize.y, hw = w / 2 - kEdge, hh = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    std::vector<Vec2> side;
    AppendQuad(side, {0, hh}, {hw * 0.75f, hh * 0.55f}, {hw, -hh * 0.05f});
    AppendQuad(side, {hw, -hh * 0.05f}, {hw, -hh * 0.7f}, {hw * 0.55f, -hh});
    // Ends the side on the centre line, so the mirrored halves share one flat tail edge.
    side.push_back({0, -hh});
    Path hull = Path().MirroredX(side);
    c.Body(hull, Style(k.hull, 0.25f));
    // A stripe of the ship's colour down the spine, and side panels.
    eng::Image mask = c.Mask(hull);
    c.P().Save();
    c.P().SetClipMask(&mask);
    c.P().Fill(Path().MirroredX({{0, hh * 0.8f}, {hw * 0.28f, hh * 0.72f}, {hw * 0.28f, -hh}, {0, -hh}}),
               WithAlpha(k.main, 0.9f));
    c.P().Fill(Path().MirroredX({{hw * 0.62f, -hh * 0.1f}, {hw, -hh * 0.1f}, {hw, -hh * 0.3f}, {hw * 0.62f, -hh * 0.3f}}),
               WithAlpha(Darken(k.main, 0.2f), 0.85f));
    c.P().Restore();
    // No clip is active any more, so the lines must fit by themselves: at both heights the hull is
    // wider than the 0.8 * hw they reach.
    for (float y : {-0.15f, -0.45f}) c.P().Line({-hw * 0.8f, hh * y}, {hw * 0.8f, hh * y}, 0.008f, kDarkLine);
    DrawLight(c, {0, hh * 0.86f}, 0.012f, Lighten(k.main, 0.4f));
    c.GlowBehind(0.03f, k.main, 0.35f);
    return c.Finish();
}

eng::SpriteArt Wing(const ShipLook& k) {
    // The root keeps just half the margin, so the wing comes close to the edge of its quad there.
    // Ship 1, with w = 0.42, gets x0 = -0.20 and x1 = 0.19.
    const float w = k.wingSize.x, h = k.wingSize.y, x0 = -w / 2 + kEdge * 0.5f, x1 = w / 2 - kEdge, y1 = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    // Root along the left edge, a swept leading edge out to a clipped tip, a straight trailing edge.
    std::vector<Vec2> outline = {{x0, y1 * 0.75f}, {x1 * 0.2f, y1 * 0.35f}, {x1, -y1 * 0.25f},
                                 {x1, -y1 * 0.75f}, {x1 * 0.6f, -y1 * 0.9f}, {x0, -y1}};
    Path wing = Path().Polygon(outline);
    c.Body(wing, Style(k.main));
    eng::Image mask = c.Mask(wing);
    c.P().Save();
    c.P().SetClipMask(&mask);
    // The darker rear band is a plain four-sided shape that reaches past the clipped tip; the mask
    // cuts it to the wing.
    c.P().Fill(Path().Polygon({{x0, -y1 * 0.45f}, {x1, -y1 * 0.55f}, {x1, -y1}, {x0, -y1}}), WithAlpha(Darken(k.main, 0.3f), 0.8f));
    c.P().Restore();
    c.P().Line({x0 + 0.03f, y1 * 0.4f}, {x1 - 0.03f, -y1 * 0.35f}, 0.008f, kDarkLine);
    c.P().Line({x0 + 0.03f, -y1 * 0.2f}, {x1 * 0.5f, -y1 * 0.55f}, 0.008f, kDarkLine);
    DrawLight(c, {x1 - 0.025f, -y1 * 0.5f}, 0.012f, Lighten(k.main, 0.5f));
    return c.Finish();
}

eng::SpriteArt Cockpit(const ShipLook& k) {
    // Ship 1 gets 0.16 by 0.256, which leaves half sizes of 0.06 and 0.108 for the glass.
    const float w = k.cockpit, h = k.cockpit * 1.6f;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    DrawCanopy(c, {0, 0}, {w / 2 - kEdge, h / 2 - kEdge}, k.canopy);
    return c.Finish();
}

eng::SpriteArt Engine(const ShipLook& k) {
    const float w = k.engine, h = k.engine * 0.9f, hw = w / 2 - kEdge, hh = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    // Painted first, so casing and nozzle cover its upper part and the light seems to come from
    // behind them.
    c.Glow({0, -hh * 0.55f}, hw * 1.1f, k.glow, 0.8f);
    c.Body(Path().RoundedRect({-hw * 0.85f, -hh * 0.5f}, {hw * 0.85f, hh}, hw * 0.3f), Style(Darken(k.hull, 0.15f), 0.15f));
    c.Body(Path().Rect({-hw * 0.85f, hh * 0.15f}, {hw * 0.85f, hh * 0.4f}), Style(k.main, 0));
    DrawNozzle(c, {0, -hh * 0.55f}, hw * 1.5f, hh * 0.55f, kGunmetal);
    // The white-hot centre goes over the nozzle, which would otherwise hide it.
    c.P().FillEllipse({0, -hh * 0.6f}, {hw * 0.45f, hh * 0.2f}, Paint::Radial({0, -hh * 0.6f}, hw * 0.45f, Color::White(), k.glow));
    return c.Finish();
}

eng::SpriteArt Torso(const ShipLook& k) {
    const float w = k.torso.x, h = k.torso.y, hw = w / 2 - kEdge, hh = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    // Shoulders wider than the waist.
    std::vector<Vec2> side = {{0, hh}, {hw * 0.8f, hh}, {hw, hh * 0.7f}, {hw, hh * 0.2f}, {hw * 0.6f, -hh * 0.7f},
                              {hw * 0.45f, -hh}, {0, -hh}};
    Path body = Path().MirroredX(side);
    c.Body(body, Style(k.hull, 0.25f));
    // The chest plate is not clipped, so each corner has to lie inside the body: at 0.1 * hh it is
    // 0.78 * hw wide, where the body has about 0.96 * hw.
    c.Body(Path().MirroredX({{0, hh * 0.78f}, {hw * 0.72f, hh * 0.78f}, {hw * 0.78f, hh * 0.1f}, {hw * 0.35f, -hh * 0.35f},
                             {0, -hh * 0.35f}}),
           Style(k.main, 0.3f));
    c.P().Line({0, hh * 0.72f}, {0, -hh * 0.3f}, 0.01f, kDarkLine);
    for (float y : {-0.55f, -0.75f}) c.P().Line({-hw * 0.5f, hh * y}, {hw * 0.5f, hh * y}, 0.01f, kDarkLine);
    // Glow and light share the centre at 0.25 * hh and have to be moved together.
    c.Glow({0, hh * 0.25f}, hw * 0.45f, k.glow, 0.9f);
    DrawLight(c, {0, hh * 0.25f}, hw * 0.16f, Lighten(k.glow, 0.3f));
    return c.Finish();
}

eng::SpriteArt Head(const ShipLook& k) {
    const float s = k.head, r = s / 2 - kEdge;
    ArtCanvas c(s, s, {}, kRigPixelsPerUnit);
    Path helmet = Path().RoundedRect({-r * 0.85f, -r}, {r * 0.85f, r * 0.9f}, r * 0.45f);
    c.Body(helmet, Style(k.hull, 0.25f));
    c.Body(Path().Polygon({{-r * 0.2f, r * 0.9f}, {0, r}, {r * 0.2f, r * 0.9f}, {r * 0.12f, r * 0.3f}, {-r * 0.12f, r * 0.3f}}),
           Style(k.main, 0));
    Path visor = Path().RoundedRect({-r * 0.7f, -r * 0.25f}, {r * 0.7f, r * 0.2f}, r * 0.2f);
    // Light at the top and dark at the bottom makes the visor look curved; the rim then covers its
    // edge, and the glow goes over both.
    c.P().Fill(visor, Paint::Linear({0, r * 0.2f}, {0, -r * 0.25f}, Lighten(k.canopy, 0.4f), Darken(k.canopy, 0.5f)));
    c.P().Stroke(visor, 0.01f, Hex(0x10131C));
    c.Glow({0, -r * 0.02f}, r * 0.7f, k.canopy, 0.6f);
    c.P().Fill(Path().Rect({-r * 0.5f, -r * 0.75f}, {r * 0.5f, -r * 0.55f}), Darken(k.hull, 0.4f));
    return c.Finish();
}

// An arm or a leg hanging from its joint at the top: upper and lower segment, a plate of the ship's
// colour on the upper one, a hand or a foot at the bottom.
eng::SpriteArt Limb(const ShipLook& k, float w, float h, bool leg) {
    const float hw = w / 2 - kEdge, hh = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    const float knee = 0.0f;
    // The end point lies hw below the top, which leaves room for the round cap of radius 0.85 *
    // hw.
    c.Body(Path().Capsule({0, hh - hw}, {0, knee}, hw * 0.85f), Style(k.hull, 0.2f));
    // The lower segment stops early enough for its round end to vanish in the hand or foot: for a
    // leg it reaches down to -hh + 0.5 * hw, inside a foot that is 1.1 * hw high.
    c.Body(Path().Capsule({0, knee}, {0, -hh + hw * (leg ? 1.2f : 1.0f)}, hw * 0.7f), Style(Darken(k.hull, 0.2f), 0.2f));
    c.Body(Path().RoundedRect({-hw, hh * 0.35f}, {hw, hh}, hw * 0.5f), Style(k.main, 0.3f));
    // Covers the place where the two segments meet.
    c.P().FillCircle({0, knee}, hw * 0.45f, kGunmetal);
    if (leg)
        c.Body(Path().RoundedRect({-hw, -hh}, {hw, -hh + hw * 1.1f}, hw * 0.3f), Style(k.main, 0.2f));
    else
        c.Body(Path().Circle({0, -hh + hw * 0.9f}, hw * 0.9f), Style(kGunmetal, 0.2f));
    return c.Finish();
}

eng::SpriteArt BackWing(const ShipLook& k) {
    const float w = k.back, h = k.back * 0.7f, x0 = -w / 2 + kEdge * 0.5f, x1 = w / 2 - kEdge, y1 = h / 2 - kEdge;
    ArtCanvas c(w, h, {}, kRigPixelsPerUnit);
    // Three blades fanning out from the root, light from the ship's engines running along them.
    const float tips[3][2] = {{y1, 0.08f}, {y1 * 0.35f, 0.06f}, {-y1 * 0.3f, 0.05f}};
    // Counts down, so the lowest blade is painted first and the top one, in the undarkened colour,
    // lies over the others at the root.
    for (int i = 2; i >= 0; --i) {
        float tipY = tips[i][0], thick = tips[i][1];
        // Each lower blade is shorter by 12 percent of the width: for ship 1, with w = 0.46, they
        // reach x = 0.21, 0.155 and 0.10.
        float reach = x1 - static_cast<float>(i) * w * 0.12f;
        Path blade = Path()
                         .MoveTo({x0, -y1 * 0.2f + thick})
                         .QuadTo({x0 + w * 0.45f, tipY * 0.6f + thick}, {reach, tipY})
                         .QuadTo({x0 + w * 0.5f, tipY * 0.3f - thick}, {x0, -y1 * 0.55f - static_cast<float>(i) * 0.03f})
                         .Close();
        c.Body(blade, Style(i == 0 ? k.main : Darken(k.main, 0.12f * static_cast<float>(i)), 0.3f));
        c.P().Stroke(Path().MoveTo({x0 + 0.03f, -y1 * 0.3f}).QuadTo({x0 + w * 0.45f, tipY * 0.55f}, {reach - 0.03f, tipY - 0.005f}),
                     0.008f, WithAlpha(Lighten(k.glow, 0.6f), 0.9f));
    }
    c.Glow({x0 + 0.04f, -y1 * 0.35f}, h * 0.35f, k.glow, 0.7f);
    return c.Finish();
}

}  // namespace

// The names also form the ends of the sprite names, so renaming one changes what the catalogue
// offers.
const std::vector<std::string>& ShipRigArt::Parts() {
    static const std::vector<std::string> parts = {"hull", "wing", "cockpit", "engine", "torso",
                                                   "head", "arm",  "leg",     "backwing"};
    return parts;
}

eng::SpriteArt ShipRigArt::Part(int ship, const std::string& part) {
    const ShipLook k = LookOf(ship);
    if (part == "hull") return Hull(k);
    if (part == "wing") return Wing(k);
    if (part == "cockpit") return Cockpit(k);
    if (part == "engine") return Engine(k);
    if (part == "torso") return Torso(k);
    if (part == "head") return Head(k);
    if (part == "arm") return Limb(k, 0.13f, k.arm, false);
    if (part == "leg") return Limb(k, 0.14f, k.leg, true);
    if (part == "backwing") return BackWing(k);
    // An unknown name gives a default picture and no error, so a part listed without a branch
    // above would go unnoticed.
    return {};
}

void ShipRigArt::Register(eng::SpriteCatalogue& catalogue) {
    // Seven ships with nine parts make 63 sprites, such as "ship_1_hull". Each function holds its
    // own copy of the number and the name.
    for (int ship = 1; ship <= 7; ++ship)
        for (const std::string& part : Parts())
            catalogue.Register("ship_" + std::to_string(ship) + "_" + part, [ship, part] { return Part(ship, part); });
}

}  // namespace orbitwing
