/*
 * Draws four small battle-HUD sprites in code and hands the catalogue one drawing function for
 * each name. The three icons are built in canvas units with the origin in the middle; the plate is
 * laid out in pixels, because its stretch borders are pixel counts.
 */
#include "game/fx/HudArt.h"

#include <memory>

#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Paint;
using eng::Path;

namespace {

eng::SpriteArt AlertArrow() {
    ArtCanvas c(1.0f, 1.0f);
    BodyStyle s;
    s.base = Hex(0xFF3B30);
    s.outline = 0.05f;
    s.outlineColor = Hex(0x2A0505);
    // Notch and tip are both 0.34 deep over the same half height, so back and front edges run
    // parallel.
    c.Body(Path().Polygon({{-0.34f, 0.42f}, {0.06f, 0.42f}, {0.4f, 0}, {0.06f, -0.42f}, {-0.34f, -0.42f}, {0, 0}}), s);
    return c.Finish();
}

eng::SpriteArt Pause() {
    ArtCanvas c(1.0f, 1.0f);
    BodyStyle s;
    s.base = Hex(0xF2F6FF);
    s.outline = 0.04f;
    c.Body(Path().RoundedRect({-0.26f, -0.3f}, {-0.07f, 0.3f}, 0.05f), s);
    c.Body(Path().RoundedRect({0.07f, -0.3f}, {0.26f, 0.3f}, 0.05f), s);
    return c.Finish();
}

eng::SpriteArt Power() {
    ArtCanvas c(1.0f, 1.0f);
    c.Glow({0, 0}, 0.42f, Hex(0xFFB020, 0.5f));
    BodyStyle s;
    s.base = Hex(0xFFD84A);
    s.outline = 0.045f;
    c.Body(Path().Polygon({{0.08f, 0.44f}, {-0.26f, -0.04f}, {-0.02f, -0.04f}, {-0.1f, -0.44f}, {0.26f, 0.08f}, {0.02f, 0.08f}}), s);
    return c.Finish();
}

eng::SpriteArt Plate() {
    auto c = ArtCanvas::Pixels(96, 96, {48, 48});
    // Turns pixels counted down from the top left into centred units with y up: (48, 48) becomes
    // (0, 0).
    auto u = [](float x, float y) { return eng::Vec2{(x - 48) / kBattlePixelsPerUnit, (48 - y) / kBattlePixelsPerUnit}; };
    eng::Painter& p = c->P();
    p.Fill(Path().RoundedRect(u(1, 95), u(95, 1), 30 / kBattlePixelsPerUnit), Hex(0x7FB4FF, 0.55f));
    p.Fill(Path().RoundedRect(u(4, 92), u(92, 4), 27 / kBattlePixelsPerUnit),
           Paint::Linear(u(0, 4), u(0, 92), Hex(0x14224A, 0.82f), Hex(0x060A18, 0.82f)));
    eng::SpriteArt art = c->Finish();
    // The borders must hold the whole rounded corner: 1 + 30 and 4 + 27 both end at 31, inside 34.
    art.border = {34, 34, 34, 34};
    return art;
}

}  // namespace

void HudArt::Register(eng::SpriteCatalogue& k) {
    k.Register("ui_alert_arrow", [] { return AlertArrow(); });
    k.Register("ui_icon_pause", [] { return Pause(); });
    k.Register("ui_icon_power", [] { return Power(); });
    k.Register("ui_hud_plate", [] { return Plate(); });
}

}  // namespace orbitwing
