/*
 * Paints bosses 6 to 10 from outlines in code, roughly back to front: flames, limbs or beams, then
 * hull plates, then cores, turrets and lights over them, with a glow behind the whole before
 * Finish. Bosses 6 to 8 are drawn whole. Bosses 9 and 10 take a mask of part bits and paint just
 * the sections whose bits are set, so that Boss can pass kAll for the full ship and Part a
 * selection. Hull outlines list the right half alone, from x = 0 at the top to x = 0 at the
 * bottom.
 */
#include "game/fx/HeavyBossArt.h"

#include <cmath>

#include "game/fx/BossArt.h"
#include "game/fx/BossKit.h"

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

eng::SpriteArt Boss6() {  // teal crab: a round carapace, two claws, stalk eyes
    const Color base = Hex(0x1E8C8C), light = Hex(0x7AF0E0), glow = Hex(0x3AFFE0);
    ArtCanvas c(3.0f, 2.4f);
    // Legs behind the shell: three jointed legs a side, fanned out.
    const Vec2 legs[3][3] = {{{0.5f, 0.5f}, {0.95f, 0.8f}, {1.22f, 0.56f}},
                             {{0.6f, 0.3f}, {1.1f, 0.46f}, {1.34f, 0.18f}},
                             {{0.62f, 0.08f}, {1.08f, 0.1f}, {1.26f, -0.18f}}};
    for (const auto& leg : legs) {
        for (float s : {1.0f, -1.0f}) {
            std::vector<Vec2> pts = {{leg[0].x * s, leg[0].y}, {leg[1].x * s, leg[1].y}, {leg[2].x * s, leg[2].y}};
            // Each leg is stroked twice, and the 0.12 line under the 0.07 one leaves a dark border
            // of 0.025 on either side.
            c.P().Stroke(Path().Polyline(pts), eng::StrokeStyle{0.12f, eng::LineCap::Round}, Hex(0x0A1A1E));
            c.P().Stroke(Path().Polyline(pts), eng::StrokeStyle{0.07f, eng::LineCap::Round}, Darken(base, 0.2f));
            c.P().Stroke(Path().Polyline({pts[0], pts[1]}), eng::StrokeStyle{0.02f, eng::LineCap::Round},
                         WithAlpha(light, 0.5f));
            c.P().FillCircle(pts[1], 0.045f, Hex(0x0A1A1E));
            c.P().FillCircle(pts[1], 0.028f, light);
        }
    }
    for (float s : {1.0f, -1.0f}) {  // claws
        // The arm starts at (0.55, -0.15), inside the shell, as do the roots of the legs; the
        // carapace has to be painted after them to cover the ends.
        c.Body(Path().Capsule({0.55f * s, -0.15f}, {0.92f * s, -0.5f}, 0.1f), Armour(Darken(base, 0.15f)));
        Path upper = Path()
                         .MoveTo({0.86f * s, -0.5f})
                         .QuadTo({1.2f * s, -0.55f}, {1.1f * s, -0.92f})
                         .QuadTo({1.02f * s, -0.7f}, {0.9f * s, -0.68f})
                         .Close();
        Path lower = Path()
                         .MoveTo({0.9f * s, -0.56f})
                         .QuadTo({0.72f * s, -0.7f}, {0.86f * s, -0.95f})
                         .QuadTo({0.92f * s, -0.78f}, {1.0f * s, -0.72f})
                         .Close();
        c.Body(upper, Armour(base));
        c.Body(lower, Armour(Darken(base, 0.1f)));
    }
    Hull(c, {{0, 0.72f}, {0.45f, 0.66f}, {0.75f, 0.36f}, {0.8f, 0.0f}, {0.6f, -0.36f}, {0.3f, -0.5f}, {0, -0.55f}},
         Armour(base, 0.25f));
    for (int i = 0; i < 3; ++i) {
        float r = 0.3f + i * 0.14f;
        c.P().Stroke(Path().Arc({0, -0.1f}, r, 25, 155), 0.014f, WithAlpha(Darken(base, 0.6f), 0.7f));
    }
    Hull(c, {{0, 0.5f}, {0.22f, 0.44f}, {0.3f, 0.2f}, {0.18f, -0.05f}, {0, -0.08f}}, Armour(Lighten(base, 0.2f)));
    for (float x : {0.5f, 0.62f}) {
        c.P().FillCircle({x, 0.2f}, 0.035f, WithAlpha(light, 0.8f));
        c.P().FillCircle({-x, 0.2f}, 0.035f, WithAlpha(light, 0.8f));
    }
    for (float s : {1.0f, -1.0f}) {
        // The stalks come after the shell because they start on it, at y = -0.42, and each eye is
        // centred just past its stalk's tip and covers it.
        c.P().Line({0.15f * s, -0.42f}, {0.22f * s, -0.62f}, 0.05f, Hex(0x0A1A1E));
        Core(c, {0.22f * s, -0.64f}, 0.06f, glow);
    }
    Core(c, {0, 0.2f}, 0.09f, glow);
    Turret(c, {0, -0.48f}, 0.07f, 0.06f, kSteel, glow);
    c.GlowBehind(0.1f, glow, 0.3f);
    return c.Finish();
}

// One of boss 7's twin fighters, nose down, centred at the origin of the current transform.
void TwinFighter(ArtCanvas& c, Color base, Color glow) {
    // The flames go first so that the hull and then the nozzles, set at the same two points, hide
    // where they begin.
    Thruster(c, {0.08f, 0.42f}, 0.1f, 0.26f, Lighten(glow, 0.2f));
    Thruster(c, {-0.08f, 0.42f}, 0.1f, 0.26f, Lighten(glow, 0.2f));
    Pair(c, {{0.1f, 0.05f}, {0.55f, 0.38f}, {0.6f, 0.3f}, {0.42f, -0.1f}, {0.12f, -0.2f}}, Armour(Darken(base, 0.2f)));
    Pair(c, {{0.1f, -0.25f}, {0.3f, -0.45f}, {0.26f, -0.5f}, {0.08f, -0.38f}}, Armour(base));
    Hull(c, {{0, 0.44f}, {0.14f, 0.4f}, {0.16f, 0.0f}, {0.1f, -0.4f}, {0, -0.62f}}, Armour(base, 0.25f));
    Seam(c, {0.16f, 0.0f}, {0.45f, 0.2f});
    DrawNozzle(c, {0.08f, 0.42f}, 0.1f, 0.05f, kSteel);
    DrawNozzle(c, {-0.08f, 0.42f}, 0.1f, 0.05f, kSteel);
    DrawCanopy(c, {0, -0.16f}, {0.06f, 0.13f}, Lighten(glow, 0.3f));
    DrawLight(c, {0.58f, 0.33f}, 0.02f, glow);
    DrawLight(c, {-0.58f, 0.33f}, 0.02f, glow);
    Core(c, {0, 0.18f}, 0.06f, glow);
}

eng::SpriteArt Boss7() {  // magenta twins: two fighters flying wing to wing
    const Color base = Hex(0xC02A8A), glow = Hex(0xFF5AD8);
    ArtCanvas c(3.0f, 1.8f);
    // The tether both fighters share.
    c.P().Save();
    // The two strokes of the tether add their light; Restore ends the additive blend before the
    // fighters, which are painted over its ends at x = -0.7 and 0.7.
    c.P().SetBlend(eng::ImageBlend::Additive);
    c.P().Stroke(Path().MoveTo({-0.7f, 0.1f}).QuadTo({0, -0.35f}, {0.7f, 0.1f}), 0.05f, WithAlpha(glow, 0.35f));
    c.P().Stroke(Path().MoveTo({-0.7f, 0.1f}).QuadTo({0, -0.35f}, {0.7f, 0.1f}), 0.015f, WithAlpha(Color::White(), 0.7f));
    c.P().Restore();
    for (float s : {1.0f, -1.0f}) {
        c.P().Save();
        c.P().Translate({0.75f * s, 0.05f});
        // The negative scale mirrors the left fighter, and because it is set before the turn, the
        // same -6 degrees leans the two ships opposite ways.
        c.P().Scale(s, 1);
        c.P().Rotate(-6);
        TwinFighter(c, base, glow);
        c.P().Restore();
    }
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

// A small gunship of boss 8.
void Gunship(ArtCanvas& c, Vec2 at, Color base, Color glow) {
    c.P().Save();
    // Moves but does not turn, so all four gunships keep the same heading; Restore keeps one
    // ship's offset from adding to the next.
    c.P().Translate(at);
    Thruster(c, {0, 0.2f}, 0.1f, 0.18f, glow);
    Pair(c, {{0.08f, 0.12f}, {0.3f, 0.02f}, {0.3f, -0.12f}, {0.08f, -0.08f}}, Armour(Darken(base, 0.25f)));
    Hull(c, {{0, 0.22f}, {0.1f, 0.18f}, {0.12f, -0.1f}, {0, -0.28f}}, Armour(base, 0.25f));
    Turret(c, {0, -0.14f}, 0.05f, 0.08f, kSteel, glow);
    DrawLight(c, {0.28f, -0.1f}, 0.016f, glow);
    DrawLight(c, {-0.28f, -0.1f}, 0.016f, glow);
    c.P().Restore();
}

eng::SpriteArt Boss8() {  // white core cross guarded by four gunships
    const Color base = Hex(0xDCE6F2), frame = Hex(0x3A4A66), glow = Hex(0x4AE8FF);
    ArtCanvas c(3.0f, 3.0f);
    const Vec2 ships[4] = {{-1.0f, 0.9f}, {1.0f, 0.9f}, {-1.0f, -0.9f}, {1.0f, -0.9f}};
    c.P().Save();
    c.P().SetBlend(eng::ImageBlend::Additive);
    for (Vec2 s : ships) {
        // The beams go under everything: the hub hides their inner ends, and they stop at 0.82 of
        // the way, which is (0.82, 0.738) for the ship at (1, 0.9).
        c.P().Line({0, 0}, s * 0.82f, 0.06f, WithAlpha(glow, 0.25f));
        c.P().Line({0, 0}, s * 0.82f, 0.016f, WithAlpha(Color::White(), 0.6f));
    }
    c.P().Restore();
    Path cross = Path()
                     .MoveTo({-0.18f, 0.75f}).LineTo({0.18f, 0.75f}).LineTo({0.24f, 0.24f}).LineTo({0.75f, 0.18f})
                     .LineTo({0.75f, -0.18f}).LineTo({0.24f, -0.24f}).LineTo({0.18f, -0.75f}).LineTo({-0.18f, -0.75f})
                     .LineTo({-0.24f, -0.24f}).LineTo({-0.75f, -0.18f}).LineTo({-0.75f, 0.18f}).LineTo({-0.24f, 0.24f})
                     .Close();
    c.Body(cross, Armour(base, 0.25f));
    for (int i = 0; i < 4; ++i) {
        c.P().Save();
        // Each turn starts from the saved state, so the arm's plate is written once, along +x, and
        // lands at 0, 90, 180 and 270 degrees.
        c.P().Rotate(90.0f * i);
        c.Body(Path().Polygon({{0.5f, 0.12f}, {0.72f, 0.1f}, {0.72f, -0.1f}, {0.5f, -0.12f}}), Armour(frame));
        DrawLight(c, {0.62f, 0}, 0.03f, glow);
        c.P().Line({0.28f, 0.1f}, {0.46f, 0.1f}, 0.012f, WithAlpha(Color::Black(), 0.4f));
        c.P().Line({0.28f, -0.1f}, {0.46f, -0.1f}, 0.012f, WithAlpha(Color::Black(), 0.4f));
        c.P().Restore();
    }
    // The disc comes after the arms and covers the first stretch of their black lines: at y = 0.1
    // its edge is at x = 0.314, while the lines start at 0.28.
    c.Body(Path().Circle({0, 0}, 0.33f), Armour(frame, 0.2f));
    Core(c, {0, 0}, 0.2f, glow);
    for (Vec2 s : ships) Gunship(c, s, Hex(0x5A7AA8), glow);
    c.GlowBehind(0.1f, glow, 0.35f);
    return c.Finish();
}

eng::SpriteArt Boss9(int parts) {  // steel battleship: tiered armour, three gun turrets
    const Color base = Hex(0x34405A), plate = Hex(0xB8C4D8), glow = Hex(0x7AD0FF);
    // c refers to what canvas holds, so canvas has to live until Finish has returned.
    auto canvas = BossPartCanvas(9, parts, {3.2f, 2.6f});
    ArtCanvas& c = *canvas;
    const bool right = parts & kRight, left = parts & kLeft;
    if (parts & kHull) {
        for (float x : {0.0f, 0.4f}) {
            Thruster(c, {x, 0.96f}, 0.16f, 0.26f, glow);
            // x = 0 has no mirror image; without the test the centre flame would be painted twice.
            // The nozzles below repeat the test, which gives three engines.
            if (x > 0) Thruster(c, {-x, 0.96f}, 0.16f, 0.26f, glow);
        }
        Hull(c, {{0, 0.98f}, {0.55f, 0.92f}, {0.92f, 0.56f}, {1.38f, 0.32f}, {1.44f, -0.1f}, {1.02f, -0.36f},
                 {0.72f, -0.72f}, {0.3f, -0.84f}, {0, -0.94f}},
             Armour(base));
    }
    // Hull work is split in two around this call so that, in the full ship, the side armour lies
    // on the base hull and under whatever the second half adds.
    Sides(c, {{0.95f, 0.42f}, {1.32f, 0.24f}, {1.36f, -0.06f}, {0.98f, -0.22f}}, Armour(Lighten(base, 0.15f)), right, left);
    if (parts & kHull) {
        Hull(c, {{0, 0.8f}, {0.42f, 0.74f}, {0.66f, 0.4f}, {0.6f, -0.3f}, {0.28f, -0.62f}, {0, -0.68f}}, Armour(plate, 0.2f));
        Hull(c, {{0, 0.62f}, {0.24f, 0.58f}, {0.34f, 0.3f}, {0.3f, -0.1f}, {0, -0.2f}}, Armour(Darken(plate, 0.25f)));
        for (float y : {0.4f, 0.1f}) Seam(c, {0.34f, y}, {0.64f, y - 0.04f});
        Seam(c, {0.6f, -0.3f}, {1.0f, -0.34f});
        for (float x : {0.0f, 0.4f}) {
            DrawNozzle(c, {x, 0.96f}, 0.16f, 0.06f, kSteel);
            if (x > 0) DrawNozzle(c, {-x, 0.96f}, 0.16f, 0.06f, kSteel);
        }
        Core(c, {0, 0.28f}, 0.12f, glow);
        DrawCanopy(c, {0, -0.36f}, {0.1f, 0.08f}, glow);
    }
    if (parts & kGun) Turret(c, {0, -0.6f}, 0.11f, 0.16f, kSteel, glow);
    for (float s : {1.0f, -1.0f}) {
        if (!(s > 0 ? right : left)) continue;
        // The angle is -102 degrees on the right and -78 on the left, mirrored about -90.
        Turret(c, {1.0f * s, -0.18f}, 0.09f, 0.12f, kSteel, glow, -90 - 12 * s);
        for (int i = 0; i < 3; ++i) DrawLight(c, {(1.12f + i * 0.08f) * s, 0.28f - i * 0.1f}, 0.016f, glow);
    }
    c.GlowBehind(0.1f, glow, 0.3f);
    return c.Finish();
}

eng::SpriteArt Boss10(int parts) {  // black-gold dreadnought: the largest hull, gold horns, a furnace core
    const Color base = Hex(0x1E1C26), gold = Hex(0xE6B43A), glow = Hex(0xFF8A1A);
    auto canvas = BossPartCanvas(10, parts, {3.6f, 3.0f});
    ArtCanvas& c = *canvas;
    if (parts & kHull) {
        for (float x : {0.22f, 0.62f}) {
            Thruster(c, {x, 1.16f}, 0.18f, 0.3f, Hex(0xFFB04A));
            Thruster(c, {-x, 1.16f}, 0.18f, 0.3f, Hex(0xFFB04A));
        }
    }
    // Unlike boss 9's side armour, the horns go under the hull, which hides their roots at (0.9,
    // -0.3) and (0.82, -0.62). Without the hull bit the whole horn shows, root included.
    Sides(c, {{0.9f, -0.3f}, {1.32f, -0.4f}, {1.5f, -0.95f}, {1.16f, -0.62f}, {0.82f, -0.62f}}, Armour(gold, 0.3f),
          parts & kRight, parts & kLeft);
    if (parts & kHull) {
        Hull(c, {{0, 1.2f}, {0.45f, 1.15f}, {0.72f, 0.8f}, {1.32f, 0.6f}, {1.62f, 0.16f}, {1.46f, -0.3f}, {1.0f, -0.42f},
                 {0.8f, -0.8f}, {0.42f, -1.0f}, {0.16f, -1.3f}, {0, -1.36f}},
             Armour(base, 0.2f));
        // These lines retrace edges of the hull outline just above, point for point, so a change
        // to one must be made to the other.
        for (float s : {1.0f, -1.0f}) {
            c.P().Line({0.45f * s, 1.15f}, {0.72f * s, 0.8f}, 0.03f, gold);
            c.P().Line({0.72f * s, 0.8f}, {1.32f * s, 0.6f}, 0.03f, gold);
            c.P().Line({1.32f * s, 0.6f}, {1.62f * s, 0.16f}, 0.03f, gold);
            c.P().Line({0.42f * s, -1.0f}, {0.16f * s, -1.3f}, 0.03f, gold);
        }
        Hull(c, {{0, 0.98f}, {0.36f, 0.92f}, {0.6f, 0.5f}, {0.62f, -0.2f}, {0.4f, -0.7f}, {0, -0.86f}}, Armour(Hex(0x2E2A38), 0.2f));
        Pair(c, {{0.7f, 0.5f}, {1.2f, 0.4f}, {1.3f, 0.05f}, {0.74f, 0.0f}}, Armour(Hex(0x34303E)));
        Seam(c, {0.74f, 0.26f}, {1.24f, 0.22f});
        Hull(c, {{0, 0.7f}, {0.2f, 0.64f}, {0.3f, 0.3f}, {0.2f, -0.2f}, {0, -0.3f}}, Armour(gold, 0.3f));
        for (float x : {0.22f, 0.62f}) {
            DrawNozzle(c, {x, 1.16f}, 0.18f, 0.06f, kSteel);
            DrawNozzle(c, {-x, 1.16f}, 0.18f, 0.06f, kSteel);
        }
        Core(c, {0, 0.22f}, 0.18f, glow);
        DrawCanopy(c, {0, -0.5f}, {0.12f, 0.08f}, Hex(0xFF6A2A));
        // These four turrets and the lights belong to the hull bit, not to the side bits as on
        // boss 9, so a side drawn alone is just its horn.
        for (float s : {1.0f, -1.0f}) {
            Turret(c, {0.95f * s, 0.28f}, 0.1f, 0.12f, Hex(0x6A6470), glow, -90 - 20 * s);
            Turret(c, {0.5f * s, -0.55f}, 0.08f, 0.12f, Hex(0x6A6470), glow, -90 - 8 * s);
            for (int i = 0; i < 4; ++i) DrawLight(c, {(0.68f + i * 0.2f) * s, 0.68f - i * 0.06f}, 0.016f, glow);
        }
    }
    if (parts & kGun) Turret(c, {0, -0.9f}, 0.1f, 0.18f, Hex(0x6A6470), glow);
    c.GlowBehind(0.12f, glow, 0.35f);
    return c.Finish();
}

}  // namespace

eng::SpriteArt HeavyBossArt::Boss(int id) {
    // Every id outside 7..10 draws boss 6, so an unknown id still yields a sprite.
    switch (id) {
        case 7: return Boss7();
        case 8: return Boss8();
        case 9: return Boss9(kAll);
        case 10: return Boss10(kAll);
        default: return Boss6();
    }
}

// Only bosses 9 and 10 are split into parts, and any id but 10 draws boss 9's, so callers should
// pass one of the two. Bits may be combined in parts.
eng::SpriteArt HeavyBossArt::Part(int id, int parts) { return id == 10 ? Boss10(parts) : Boss9(parts); }

}  // namespace orbitwing
