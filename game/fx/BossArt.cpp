/*
 * Paints the first five bosses from vector shapes and passes the other five on to HeavyBossArt.
 * Register stores small functions in the catalogue that call Boss for a whole preview or Part for
 * one piece. For bosses 1 to 3 both routes end in the same drawing function, which takes a mask of
 * parts and skips the blocks not asked for. That function gets its canvas from BossPartCanvas,
 * which reads the piece's place from the table in Frame, so shapes and table have to be changed
 * together. Drawing runs from back to front, with the glow requested just before Finish.
 */
#include "game/fx/BossArt.h"

#include <cmath>
#include <string>

#include "game/fx/BossKit.h"
#include "game/fx/HeavyBossArt.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;
using namespace bosskit;

namespace {

const Color kSteel = Hex(0x8A94A8);
using bossparts::kAll;
using bossparts::kGun;
using bossparts::kHull;
using bossparts::kLeft;
using bossparts::kRight;

// The nose points to negative y and the engines to positive y. The hull is drawn in two passes
// with the pods between them, so in the preview the pods lie over the wings and the central body
// is painted after both.
eng::SpriteArt Boss1(int parts) {  // green scout: a compact arrowhead with wing pods
    const Color base = Hex(0x3C8F4C), accent = Hex(0xB6F05A), glow = Hex(0x7CFF5A);
    // The full size given here must equal the whole entry for this boss in the Frame table, since
    // rigs take the hull's size from one and the picture from the other.
    auto canvas = BossPartCanvas(1, parts, {2.6f, 2.0f});
    ArtCanvas& c = *canvas;
    if (parts & kHull) {
        Thruster(c, {0.22f, 0.6f}, 0.16f, 0.3f, Hex(0x9AFF6A));
        Thruster(c, {-0.22f, 0.6f}, 0.16f, 0.3f, Hex(0x9AFF6A));
        Pair(c, {{0.3f, 0.45f}, {1.1f, 0.05f}, {1.15f, -0.25f}, {0.9f, -0.2f}, {0.35f, -0.1f}}, Armour(Darken(base, 0.2f)));
        Seam(c, {0.45f, 0.2f}, {1.0f, -0.12f});
    }
    // s is 1 for the right pod and -1 for the left. It mirrors the centre x, while the half-widths
    // are added unsigned, so a rectangle's first corner stays the lower one on both sides.
    for (float s : {1.0f, -1.0f}) {
        if (!(parts & (s > 0 ? kRight : kLeft))) continue;
        c.Body(Path().Capsule({0.85f * s, -0.32f}, {0.85f * s, 0.15f}, 0.1f), Armour(kSteel));
        c.P().Fill(Path().Rect({0.85f * s - 0.1f, -0.05f}, {0.85f * s + 0.1f, 0.02f}), accent);
        Turret(c, {0.85f * s, -0.36f}, 0.07f, 0.08f, kSteel, glow);
    }
    if (parts & kHull) {
        Hull(c, {{0, 0.66f}, {0.28f, 0.6f}, {0.44f, 0.2f}, {0.38f, -0.3f}, {0.18f, -0.62f}, {0, -0.78f}}, Armour(base));
        Hull(c, {{0, 0.48f}, {0.16f, 0.42f}, {0.24f, 0.08f}, {0.12f, -0.36f}, {0, -0.46f}}, Armour(Lighten(base, 0.15f)));
        Seam(c, {0.24f, 0.08f}, {0.4f, 0.05f});
        Seam(c, {0.12f, -0.36f}, {0.26f, -0.46f});
        // The nozzles sit at the same points as the thrusters drawn at the start, and come later
        // so they cover the root of the flames.
        DrawNozzle(c, {0.22f, 0.6f}, 0.16f, 0.06f, kSteel);
        DrawNozzle(c, {-0.22f, 0.6f}, 0.16f, 0.06f, kSteel);
        Core(c, {0, 0.12f}, 0.11f, glow);
        DrawCanopy(c, {0, -0.28f}, {0.08f, 0.12f}, Hex(0x9AFFB0));
        DrawLight(c, {1.12f, -0.22f}, 0.02f, accent);
        DrawLight(c, {-1.12f, -0.22f}, 0.02f, accent);
    }
    if (parts & kGun) Turret(c, {0, -0.62f}, 0.06f, 0.1f, kSteel, glow);
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

// The missile points down, and its parts are fractions of its length. At 0.34 the fins span about
// 0.15, which is less than the 0.2 between pylons, so neighbours on a rack do not touch.
void Missile(ArtCanvas& c, Vec2 at, float length) {
    float w = length * 0.22f;
    c.Body(Path().Capsule({at.x, at.y - length * 0.4f}, {at.x, at.y + length * 0.4f}, w * 0.5f), Armour(Hex(0xE4E6EC), 0.2f));
    c.P().Fill(Path().Polygon({{at.x - w * 0.5f, at.y - length * 0.25f}, {at.x + w * 0.5f, at.y - length * 0.25f},
                               {at.x + w * 0.45f, at.y - length * 0.4f}, {at.x, at.y - length * 0.52f},
                               {at.x - w * 0.45f, at.y - length * 0.4f}}),
               Hex(0xE0303A));
    c.P().Fill(Path().Polygon({{at.x - w, at.y + length * 0.45f}, {at.x + w, at.y + length * 0.45f},
                               {at.x + w * 0.5f, at.y + length * 0.25f}, {at.x - w * 0.5f, at.y + length * 0.25f}}),
               Hex(0x5A5F70));
}

// One missile rack under a wing: its rail and pylons; the missiles hang on it (drawn in the preview).
void Rack(ArtCanvas& c, float s, Color accent, bool missiles) {
    c.P().Line({0.56f * s, 0.12f}, {1.08f * s, 0.12f}, 0.05f, Hex(0x3A2A30));
    // These are the right side's distances from the centre line; s mirrors them. Three per rack
    // makes the six missiles of the preview.
    for (float x : {0.62f, 0.82f, 1.02f}) {
        c.P().Fill(Path().Rect({x * s - 0.03f, 0.05f}, {x * s + 0.03f, 0.14f}), Hex(0x5A5F70));
        DrawLight(c, {x * s, 0.14f}, 0.012f, accent);
        if (missiles) Missile(c, {x * s, -0.02f}, 0.34f);
    }
}

eng::SpriteArt Boss2(int parts) {  // crimson bomber: a flying wing carrying six missiles and a lock-on eye
    const Color base = Hex(0x8E2232), accent = Hex(0xF0A83A), glow = Hex(0xFF5A2A);
    auto canvas = BossPartCanvas(2, parts, {3.0f, 2.2f});
    ArtCanvas& c = *canvas;
    // True only when all four bits are set. A rack drawn as a separate part therefore comes out
    // empty, with just its rail, pylons and lights.
    const bool preview = (parts & kAll) == kAll;
    if (parts & kHull) {
        for (float x : {0.2f, 0.45f}) {
            Thruster(c, {x, 0.55f}, 0.14f, 0.3f, Hex(0xFF9A3A));
            Thruster(c, {-x, 0.55f}, 0.14f, 0.3f, Hex(0xFF9A3A));
        }
        Hull(c, {{0, 0.58f}, {0.5f, 0.52f}, {1.38f, 0.05f}, {1.42f, -0.16f}, {1.0f, -0.12f}, {0.62f, -0.36f},
                 {0.3f, -0.3f}, {0.16f, -0.62f}, {0, -0.68f}},
             Armour(base));
        // The accent line runs between the second and third points of the wing outline above, so
        // it has to move with them.
        for (float s : {1.0f, -1.0f}) c.P().Line({0.5f * s, 0.52f}, {1.38f * s, 0.05f}, 0.035f, accent);
    }
    // The racks come after the wing and before the central body, so the wing does not paint over
    // them.
    if (parts & kRight) Rack(c, 1, accent, preview);
    if (parts & kLeft) Rack(c, -1, accent, preview);
    if (parts & kHull) {
        Seam(c, {0.3f, -0.3f}, {0.5f, 0.3f});
        Seam(c, {0.62f, -0.36f}, {0.58f, 0.22f});
        Hull(c, {{0, 0.46f}, {0.26f, 0.38f}, {0.32f, 0.0f}, {0.2f, -0.42f}, {0, -0.52f}}, Armour(Darken(base, 0.3f)));
        for (float x : {0.2f, 0.45f}) {
            DrawNozzle(c, {x, 0.55f}, 0.14f, 0.05f, kSteel);
            DrawNozzle(c, {-x, 0.55f}, 0.14f, 0.05f, kSteel);
        }
        Turret(c, {0.16f, -0.5f}, 0.05f, 0.08f, kSteel, glow);
        Turret(c, {-0.16f, -0.5f}, 0.05f, 0.08f, kSteel, glow);
        DrawLight(c, {1.38f, -0.12f}, 0.022f, Hex(0xFF3A3A));
        DrawLight(c, {-1.38f, -0.12f}, 0.022f, Hex(0xFF3A3A));
    }
    // Drawn last so that the lens lies on top of the hull. The dark disc of radius 0.15 is centred
    // where the gun's 0.5 wide frame is centred, which leaves 0.1 on every side for the glow.
    if (parts & kGun) {  // the lock-on sensor: a large lens over a yellow ring
        c.P().FillCircle({0, -0.22f}, 0.15f, Hex(0x1A0C10));
        c.P().Stroke(Path().Circle({0, -0.22f}, 0.13f), 0.025f, accent);
        Core(c, {0, -0.22f}, 0.09f, glow);
    }
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

eng::SpriteArt Boss3(int parts) {  // blue cruiser: long hull between two great booster nacelles
    const Color base = Hex(0x2C52A0), plate = Hex(0xD8E2F0), glow = Hex(0x4AD8FF);
    auto canvas = BossPartCanvas(3, parts, {3.0f, 2.4f});
    ArtCanvas& c = *canvas;
    const bool preview = (parts & kAll) == kAll;  // in the battle the boosters are live flames
    // Flames come before the nacelles so that the nozzles drawn later cover their roots. A nacelle
    // drawn as a part has no flame of its own.
    for (float s : {1.0f, -1.0f})
        if (preview) Thruster(c, {0.85f * s, 0.62f}, 0.3f, 0.45f, Hex(0x6AC8FF));
    if (parts & kHull) {
        Thruster(c, {0, 0.92f}, 0.16f, 0.2f, Hex(0x6AC8FF));
        Pair(c, {{0.3f, 0.24f}, {0.72f, 0.3f}, {0.72f, -0.16f}, {0.3f, -0.28f}}, Armour(Darken(base, 0.25f)));
    }
    for (float s : {1.0f, -1.0f}) {
        if (!(parts & (s > 0 ? kRight : kLeft))) continue;
        c.Body(Path().Capsule({0.85f * s, -0.42f}, {0.85f * s, 0.5f}, 0.21f), Armour(plate, 0.25f));
        // The bands reach 0.21 to either side, the radius of the capsule, so they cross the
        // nacelle from edge to edge.
        c.P().Fill(Path().Rect({0.85f * s - 0.21f, 0.14f}, {0.85f * s + 0.21f, 0.24f}), base);
        c.P().Fill(Path().Rect({0.85f * s - 0.21f, -0.1f}, {0.85f * s + 0.21f, -0.05f}), base);
        DrawNozzle(c, {0.85f * s, 0.64f}, 0.3f, 0.08f, kSteel);
        Turret(c, {0.85f * s, -0.5f}, 0.07f, 0.09f, kSteel, glow);
    }
    if (parts & kHull) {
        Hull(c, {{0, 0.96f}, {0.22f, 0.9f}, {0.33f, 0.4f}, {0.35f, -0.4f}, {0.2f, -0.86f}, {0, -0.96f}}, Armour(base));
        Hull(c, {{0, 0.78f}, {0.14f, 0.72f}, {0.2f, 0.3f}, {0.2f, -0.3f}, {0.1f, -0.62f}, {0, -0.66f}}, Armour(plate, 0.2f));
        for (float y : {0.3f, 0.0f, -0.3f}) Seam(c, {0.02f, y}, {0.2f, y});
        Seam(c, {0.2f, 0.3f}, {0.34f, 0.38f});
        DrawCanopy(c, {0, 0.52f}, {0.09f, 0.13f}, Hex(0x8AE0FF));
        Core(c, {0, -0.1f}, 0.1f, glow);
    }
    if (parts & kGun) Turret(c, {0, -0.78f}, 0.09f, 0.12f, kSteel, glow);
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

// This boss has no separate parts, so it takes no mask and makes its canvas directly.
eng::SpriteArt Boss4() {  // violet saucer: a wide disc with a dome, five orbs hanging below
    const Color base = Hex(0x5C3C9E), rim = Hex(0x34225E), glow = Hex(0xD05AFF);
    ArtCanvas c(3.2f, 2.0f);
    c.Body(Path().Ellipse({0, 0.02f}, {1.48f, 0.3f}), Armour(rim));
    c.Body(Path().Ellipse({0, 0.14f}, {1.3f, 0.4f}), Armour(base, 0.2f));
    eng::Path disc = Path().Ellipse({0, 0.14f}, {1.3f, 0.4f});
    // The ribs run from y -0.3 to 0.6 but the disc spans only -0.26 to 0.54, so the mask trims
    // them to its edge. The clip holds a pointer to this image, which must stay alive until
    // Restore.
    eng::Image mask = c.Mask(disc);
    c.P().Save();
    c.P().SetClipMask(&mask);
    // Ribs stand 0.22 apart at the bottom and 0.16 at the top. This narrowing makes the flat
    // ellipse look like a disc seen at an angle.
    for (int i = -5; i <= 5; ++i) c.P().Line({i * 0.22f, -0.3f}, {i * 0.16f, 0.6f}, 0.012f, WithAlpha(Darken(base, 0.6f), 0.6f));
    c.P().Stroke(Path().Ellipse({0, 0.14f}, {0.95f, 0.27f}), 0.02f, WithAlpha(Lighten(base, 0.4f), 0.5f));
    c.P().Restore();
    // The dome.
    eng::Path dome = Path().MoveTo({-0.46f, 0.3f}).Arc({0, 0.3f}, 0.46f, 180, 0).Close();
    c.P().Save();
    // Flattens the dome about its base line. Moving y 0.3 to the origin before scaling keeps the
    // base in place, while the top drops from 0.76 to 0.645.
    c.P().Translate({0, 0.3f});
    c.P().Scale(1, 0.75f);
    c.P().Translate({0, -0.3f});
    c.Body(dome, Armour(Hex(0x8A4AD8), 0.35f));
    c.P().Restore();
    Core(c, {0, 0.42f}, 0.11f, glow);
    for (int i = 0; i < 12; ++i) {
        // The half step spreads twelve lights from 7.5 to 172.5 degrees, which keeps them off the
        // tips of the rim. Adding pi to the cosine runs them from left to right, and subtracting
        // the sine puts them on the lower, front edge.
        float a = (static_cast<float>(i) + 0.5f) / 12.0f * eng::kPi;
        DrawLight(c, {1.38f * std::cos(a + eng::kPi), 0.02f - 0.22f * std::sin(a)}, 0.018f, Hex(0xFF9AF0));
    }
    for (int i = -2; i <= 2; ++i) {
        // The row of orbs curves up towards its ends: the middle one hangs at y -0.58 and the
        // outer ones, at x 1.16 either way, at -0.46. Strut, bracket and orb are drawn in that
        // order so each hides the end of the one before.
        Vec2 at{i * 0.58f, -0.58f + std::fabs(static_cast<float>(i)) * 0.06f};
        c.P().Line({at.x, at.y + 0.1f}, {at.x * 0.9f, -0.16f}, 0.05f, Hex(0x24183E));
        c.Body(Path().Polygon({{at.x - 0.14f, at.y + 0.16f}, {at.x + 0.14f, at.y + 0.16f}, {at.x + 0.08f, at.y + 0.02f},
                               {at.x - 0.08f, at.y + 0.02f}}),
               Armour(rim, 0.0f));
        Core(c, at, 0.1f, glow);
    }
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

// A spiked disc of the saw rig.
void SpikedDisc(ArtCanvas& c, Vec2 at, float r) {
    std::vector<Vec2> pts;
    // Even points lie on the full radius and odd ones at 0.74 of it, so 32 points make 16 spikes.
    // A radius of 0.2 puts the notches at 0.148.
    for (int i = 0; i < 32; ++i) {
        float a = static_cast<float>(i) / 32.0f * 2.0f * eng::kPi;
        float rr = (i % 2 == 0) ? r : r * 0.74f;
        pts.push_back(at + Vec2{rr * std::cos(a), rr * std::sin(a)});
    }
    c.P().Fill(Path().Polygon(pts), Paint::Radial(at + Vec2{-r * 0.25f, r * 0.25f}, r * 1.2f,
                                                  {{0, Hex(0xF2F6FA)}, {0.6f, Hex(0xA8B2C2)}, {1, Hex(0x5A6274)}}));
    c.P().Stroke(Path().Polygon(pts), 0.016f, Hex(0x1A1E28));
    c.P().FillCircle(at, r * 0.3f, Hex(0x2A2E3A));
    c.P().FillCircle(at, r * 0.14f, Hex(0xE0303A));
}

eng::SpriteArt Boss5() {  // hazard-yellow saw rig: a boxy crusher with five spiked discs
    const Color base = Hex(0xE0A21E), dark = Hex(0x24262E), glow = Hex(0xFF3A2A);
    ArtCanvas c(3.0f, 2.4f);
    for (float x : {0.45f, 0.75f}) {
        Thruster(c, {x, 0.92f}, 0.12f, 0.22f, Hex(0xFFB04A));
        Thruster(c, {-x, 0.92f}, 0.12f, 0.22f, Hex(0xFFB04A));
    }
    // The exhaust pipes cover the roots of the flames, and the box drawn next, whose top is at
    // 0.62, hides their lower ends.
    for (float s : {1.0f, -1.0f}) {
        c.Body(Path().Rect({0.45f * s - 0.07f, 0.55f}, {0.45f * s + 0.07f, 0.92f}), Armour(dark, 0));
        c.Body(Path().Rect({0.75f * s - 0.07f, 0.55f}, {0.75f * s + 0.07f, 0.92f}), Armour(dark, 0));
    }
    Pair(c, {{0.95f, 0.35f}, {1.28f, 0.2f}, {1.3f, -0.42f}, {0.95f, -0.5f}}, Armour(dark));
    Path box = Path().RoundedRect({-0.98f, -0.52f}, {0.98f, 0.62f}, 0.2f);
    c.Body(box, Armour(base, 0.2f));
    Hazard(c, Path().Rect({-0.98f, -0.52f}, {0.98f, -0.3f}), dark, 0.09f);
    c.P().Line({-0.98f, -0.3f}, {0.98f, -0.3f}, 0.02f, dark);
    c.Body(Path().RoundedRect({-0.6f, -0.18f}, {0.6f, 0.46f}, 0.12f), Armour(Darken(base, 0.3f)));
    for (float x : {-0.45f, 0.45f})
        for (float y : {-0.08f, 0.36f}) {
            c.P().FillCircle({x, y}, 0.03f, dark);
            c.P().FillCircle({x - 0.008f, y + 0.008f}, 0.014f, Hex(0xFFE08A));
        }
    c.P().Fill(Path().RoundedRect({-0.32f, 0.02f}, {0.32f, 0.26f}, 0.1f), dark);
    Core(c, {0, 0.14f}, 0.09f, glow);
    // Discs of radius 0.2 stand 0.5 apart, which leaves a gap of 0.1. Each arm starts at -0.48,
    // inside the box whose edge is at -0.52, and its other end disappears under the disc.
    for (int i = -2; i <= 2; ++i) {
        Vec2 at{i * 0.5f, -0.72f};
        c.P().Line({at.x, -0.48f}, at, 0.07f, dark, eng::LineCap::Butt);
        SpikedDisc(c, at, 0.2f);
    }
    for (float s : {1.0f, -1.0f}) Turret(c, {1.12f * s, -0.46f}, 0.08f, 0.08f, kSteel, glow);
    c.GlowBehind(0.08f, Hex(0xFFB04A), 0.25f);
    return c.Finish();
}

}  // namespace

eng::SpriteArt BossArt::Boss(int id) {
    switch (id) {
        case 2: return Boss2(kAll);
        case 3: return Boss3(kAll);
        case 4: return Boss4();
        case 5: return Boss5();
        case 6: case 7: case 8: case 9: case 10: return HeavyBossArt::Boss(id);
        default: return Boss1(kAll);
    }
}

// The part is compared for equality, so a combination of bits falls through to the whole frame, as
// does the hull. Frame(2, kLeft) takes boss 2's side piece and negates x, giving centre (-0.82,
// 0.1) and size 0.74 by 0.3.
BossPartFrame BossArt::Frame(int id, int part) {
    // Centre and size of the right-hand piece and of the gun; the left piece mirrors the right.
    struct Row {
        int id;
        BossPartFrame side, gun, whole;
    };
    static const Row rows[] = {
        {1, {{0.85f, -0.16f}, {0.44f, 0.86f}}, {{0, -0.68f}, {0.4f, 0.4f}}, {{0, 0}, {2.6f, 2.0f}}},
        {2, {{0.82f, 0.1f}, {0.74f, 0.3f}}, {{0, -0.22f}, {0.5f, 0.5f}}, {{0, 0}, {3.0f, 2.2f}}},
        {3, {{0.85f, 0.02f}, {0.62f, 1.6f}}, {{0, -0.85f}, {0.45f, 0.5f}}, {{0, 0}, {3.0f, 2.4f}}},
        {9, {{1.12f, 0.0f}, {0.72f, 0.96f}}, {{0, -0.7f}, {0.5f, 0.6f}}, {{0, 0}, {3.2f, 2.6f}}},
        {10, {{1.16f, -0.62f}, {0.9f, 0.9f}}, {{0, -1.0f}, {0.5f, 0.62f}}, {{0, 0}, {3.6f, 3.0f}}},
    };
    // Starts on boss 1's row, so an id that has no row gets boss 1's frame.
    const Row* row = &rows[0];
    for (const Row& r : rows)
        if (r.id == id) row = &r;
    if (part == kRight) return row->side;
    if (part == kLeft) return {{-row->side.centre.x, row->side.centre.y}, row->side.size};
    if (part == kGun) return row->gun;
    return row->whole;
}

// Drawing code can use the boss's own coordinates whichever canvas it gets. The caller owns the
// canvas and must keep it until Finish has run.
std::unique_ptr<ArtCanvas> BossPartCanvas(int id, int parts, Vec2 full) {
    if (parts == kLeft || parts == kRight || parts == kGun) {
        const BossPartFrame f = BossArt::Frame(id, parts);
        // The pivot stays at the canvas's centre; the drawing moves so the part lands on it.
        auto canvas = std::make_unique<ArtCanvas>(f.size.x, f.size.y);
        // Shifts the drawing so the piece's centre lands on the canvas's centre. For boss 3's
        // right nacelle, a point at (0.85, 0.02) ends up at (0, 0) on a canvas 0.62 by 1.6.
        canvas->P().Translate({-f.centre.x, -f.centre.y});
        return canvas;
    }
    return std::make_unique<ArtCanvas>(full.x, full.y);
}

// Unlike Boss, this passes the mask through, so preview extras such as boss 2's missiles appear
// only if the mask holds all four bits.
eng::SpriteArt BossArt::Part(int id, int parts) {
    switch (id) {
        case 2: return Boss2(parts);
        case 3: return Boss3(parts);
        case 9: case 10: return HeavyBossArt::Part(id, parts);
        default: return Boss1(parts);
    }
}

void BossArt::Register(eng::SpriteCatalogue& catalogue) {
    // The id is captured by value because the catalogue keeps the function after the loop variable
    // is gone.
    for (int id = 1; id <= 10; ++id) catalogue.Register("boss_" + std::to_string(id), [id] { return Boss(id); });
    // The battle rigs' parts, each on the whole boss's canvas so the rig lines them up by the centre.
    for (int id : {1, 2, 3, 9, 10}) {
        const std::string name = "boss_" + std::to_string(id);
        // For bosses 1 to 3 the hull is drawn on the full-size canvas, while the other three
        // pieces are cropped to their frames and have to be placed at the centre that Frame
        // returns.
        catalogue.Register(name + "_hull", [id] { return Part(id, kHull); });
        catalogue.Register(name + "_left", [id] { return Part(id, kLeft); });
        catalogue.Register(name + "_right", [id] { return Part(id, kRight); });
        catalogue.Register(name + "_gun", [id] { return Part(id, kGun); });
    }
}

}  // namespace orbitwing
