#include "game/fx/RobotArt.h"

#include <string>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vec2;

namespace {

// The ships' own colours, robot id = ship id.
Color Main(int id) {
    static const uint32_t colours[] = {0x2EE6FF, 0x8CF03C, 0x3D7BFF, 0xFF3CD2, 0xFF4A3A, 0xFF8A1E, 0xFFC933};
    return Hex(colours[(id >= 1 && id <= 7 ? id : 1) - 1]);
}

BodyStyle Armour(Color c, float outline) {
    BodyStyle s;
    s.base = c;
    s.outline = outline;
    s.rim = 0.03f;
    s.gloss = 0.25f;
    return s;
}

// A robot standing, centred at `at`, `k` units per robot unit (the robot is about 1.1 units tall).
void DrawRobot(ArtCanvas& c, int id, Vec2 at, float k) {
    auto P = [&](float x, float y) { return Vec2{at.x + x * k, at.y + y * k}; };
    auto Box = [&](float x0, float y0, float x1, float y1, float r) { return Path().RoundedRect(P(x0, y0), P(x1, y1), r * k); };
    const Color main = Main(id);
    const Color metal = Hex(0x5A6478);
    const float o = 0.022f * k;
    // Legs and feet.
    for (float s : {-1.0f, 1.0f}) {
        c.Body(Box(s * 0.2f - 0.07f, -0.42f, s * 0.2f + 0.07f, -0.14f, 0.04f), Armour(metal, o));
        c.Body(Box(s * 0.2f - 0.11f, -0.53f, s * 0.2f + 0.11f, -0.41f, 0.05f), Armour(Darken(main, 0.3f), o));
    }
    // Arms behind the torso, fists in front.
    for (float s : {-1.0f, 1.0f}) {
        c.Body(Path().Capsule(P(s * 0.3f, 0.12f), P(s * 0.38f, -0.16f), 0.065f * k), Armour(metal, o));
        c.Body(Path().Circle(P(s * 0.39f, -0.2f), 0.08f * k), Armour(main, o));
    }
    // Torso with a glowing core.
    c.Body(Box(-0.27f, -0.2f, 0.27f, 0.2f, 0.09f), Armour(main, o));
    c.P().Fill(Box(-0.15f, -0.13f, 0.15f, 0.06f, 0.05f), Darken(main, 0.55f));
    DrawLight(c, P(0, -0.035f), 0.045f * k, Lighten(main, 0.4f));
    // Shoulder pads on the heavier robots.
    if (id >= 4)
        for (float s : {-1.0f, 1.0f}) c.Body(Path().Ellipse(P(s * 0.31f, 0.17f), {0.11f * k, 0.075f * k}, s * 15), Armour(Lighten(main, 0.15f), o));
    // Head: a dome for odd ids, a block for even ones, a visor, and an antenna or horns.
    if (id % 2 == 1) c.Body(Path().Ellipse(P(0, 0.33f), {0.17f * k, 0.14f * k}), Armour(main, o));
    else c.Body(Box(-0.16f, 0.22f, 0.16f, 0.45f, 0.06f), Armour(main, o));
    c.P().Fill(Box(-0.12f, 0.29f, 0.12f, 0.37f, 0.04f), Hex(0x0A1020));
    c.P().Fill(Box(-0.1f, 0.315f, 0.1f, 0.345f, 0.015f), Lighten(main, 0.6f));
    if (id == 7) {
        for (float s : {-1.0f, 1.0f})
            c.Body(Path().Polygon({P(s * 0.09f, 0.43f), P(s * 0.2f, 0.58f), P(s * 0.15f, 0.42f)}), Armour(Hex(0xFFF0A0), o));
    } else {
        c.P().Line(P(0.06f, 0.44f), P(0.1f, 0.56f), 0.02f * k, metal);
        DrawLight(c, P(0.1f, 0.57f), 0.025f * k, Lighten(main, 0.3f));
    }
}

}  // namespace

eng::SpriteArt RobotArt::Robot(int id) {
    ArtCanvas c(1.3f, 1.3f);
    DrawRobot(c, id, {0, 0.02f}, 1.0f);
    return c.Finish();
}

eng::SpriteArt RobotArt::Card(int id) {
    const Color main = Main(id);
    ArtCanvas c(1.0f, 1.36f);
    eng::Painter& p = c.P();
    p.Fill(Path().RoundedRect({-0.49f, -0.67f}, {0.49f, 0.67f}, 0.1f), Hex(0x05070F));
    p.Fill(Path().RoundedRect({-0.46f, -0.64f}, {0.46f, 0.64f}, 0.08f), Paint::Linear({0, 0.64f}, {0, -0.64f}, Lighten(main, 0.35f), Darken(main, 0.35f)));
    p.Fill(Path().RoundedRect({-0.4f, -0.4f}, {0.4f, 0.58f}, 0.06f), Paint::Radial({0, 0.15f}, 0.6f, Darken(main, 0.45f), Hex(0x0A1020)));
    c.Glow({0, 0.1f}, 0.45f, main, 0.5f);
    DrawRobot(c, id, {0, 0.12f}, 0.72f);
    // The banner with a pip per robot number.
    p.Fill(Path().RoundedRect({-0.4f, -0.6f}, {0.4f, -0.45f}, 0.04f), Hex(0x0A1020));
    const float step = 0.1f, x0 = -step * (id - 1) * 0.5f;
    for (int i = 0; i < id; ++i) p.FillCircle({x0 + step * i, -0.525f}, 0.035f, Lighten(main, 0.5f));
    return c.Finish();
}

void RobotArt::Register(eng::SpriteCatalogue& k) {
    for (int id = 1; id <= 7; ++id) {
        k.Register("robot_" + std::to_string(id), [id] { return Robot(id); });
        k.Register("card_" + std::to_string(id), [id] { return Card(id); });
    }
}

}  // namespace orbitwing
