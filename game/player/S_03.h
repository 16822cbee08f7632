#pragma once
// Ship 3: a stream of parallel bullets, one more per level up to five.
#include "game/player/Ship.h"

namespace orbitwing {

class S_03 : public Ship {
public:
    float spaceX = 0.15f;  // spacing of the row

    // Bullets of a level: min(lv, 5), none at 0 or below.
    static int CountAt(int lv);

protected:
    void Shoot(int lv) override;
    void ReflectShip(eng::Reflector& r) override { r("spaceX", spaceX); }
};

}  // namespace orbitwing
