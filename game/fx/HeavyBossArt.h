#pragma once
// The later bosses' previews, 6..10 (see BossArt for the whole set).
#include "engine/gfx/SpriteArt.h"

namespace orbitwing {

class HeavyBossArt {
public:
    static eng::SpriteArt Boss(int id);  // 6..10; other ids draw boss 6
    static eng::SpriteArt Part(int id, int parts);  // boss 9's or 10's parts (BossArt's bits); others: 9
};

}  // namespace orbitwing
