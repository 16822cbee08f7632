#pragma once
// Ship 2: a single bullet, then dense fans up to 25 degrees x 15. The pattern follows the level fired with, capped at 15.
#include "game/player/Ship.h"
#include "game/player/ShotPattern.h"

namespace orbitwing {

class S_02 : public Ship {
public:
    // The salvo of a level; levels above 15 fire the pattern of 15, 0 or below fire nothing.
    ShotPattern PatternAt(int lv) const;

    void Setup(const ShipCfR& record) override;

protected:
    void Shoot(int lv) override;
};

}  // namespace orbitwing
