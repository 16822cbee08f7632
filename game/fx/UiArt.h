#pragma once
// Interface pieces at the 1080 x 1920 reference size (128 pixels per unit like the battle art):
// the 9-slice "ui_panel" and buttons "ui_button_green/blue/red/grey" (their stretch insets in the
// border field; the stretchable middle is flat so it scales cleanly), health bars "hpbar_bg" and
// "hpbar_fg", pips "ui_pip_on/off", and the icons the code names: "icHard" (flame), "icDanger"
// (skull), "icNormal" (shield), "noAds" (crossed AD), plus "ui_lock" and "ui_check".
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class UiArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
