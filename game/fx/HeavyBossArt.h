#pragma once
// The later bosses' previews, 6..10 (see BossArt for the whole set).
#include "engine/gfx/SpriteArt.h"

namespace orbitwing {

class HeavyBossArt {
public:
    static eng::SpriteArt Boss(int id);  // 6..10; other ids draw boss 6
};

}  // namespace orbitwing
