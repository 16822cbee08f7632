#pragma once
// Pieces of the battle HUD and its dialogs, at the 1080 x 1920 reference: the boss alert's chevron
// "ui_alert_arrow" (pointing right, tiles side by side), the pause icon "ui_icon_pause", the lightning
// bolt "ui_icon_power" beside the weapon level, and the dark see-through 9-slice plate "ui_hud_plate"
// behind the HUD's read-outs.
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class HudArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
