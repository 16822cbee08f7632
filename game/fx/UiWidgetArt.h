#pragma once
// Pieces of the shared widgets and common dialogs, at the 1080 x 1920 reference: the 9-slice
// "ui_counter" (resource counters, language box), "ui_frame" (reward tiles) and progress bar
// "ui_progress_bg" / "ui_progress_fg", a soft "ui_glow", the settings icons "ui_icon_sound" and
// "ui_icon_music", the arrow "ui_arrow" (pointing right) and the advert mark "ui_ad_mark".
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class UiWidgetArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
