#pragma once
// Ship 1: a row of up to three, then fans widening to 80 degrees x 14. The pattern follows the level fired with, capped at 15.
#include "game/player/Ship.h"
#include "game/player/ShotPattern.h"

namespace orbitwing {

class S_01 : public Ship {
public:
    float spaceX = 0.15f;  // spacing of its rows
    // The salvo of a level; levels above 15 fire the pattern of 15, 0 or below fire nothing.
    ShotPattern PatternAt(int lv) const;

    void Setup(const ShipCfR& record) override;

protected:
    void Shoot(int lv) override;
    void ReflectShip(eng::Reflector& r) override { r("spaceX", spaceX); }
};

}  // namespace orbitwing
