/*
 * Reads the ship id and weapon level for the modes' reports from the player at call time, giving 0
 * when the ship, its record or the shooter is missing.
 */
#include "game/level/LevelState.h"

#include "game/config/ShipCfR.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShoot.h"
#include "game/player/Ship.h"

namespace orbitwing {

int LevelState::CurrentShipId() {
    Ship* ship = PlayerMaster::ins().CurrentShip();
    return ship && ship->cfR ? ship->cfR->Id() : 0;
}

int LevelState::CurrentShipLevel() {
    PlayerShoot* shoot = PlayerMaster::ins().shoot;
    return shoot ? shoot->CurShipUpgrade() : 0;
}

}  // namespace orbitwing
