#include "game/level/LevelState.h"

#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShoot.h"

namespace orbitwing {

int LevelState::CurrentShipId() { return PlayerMaster::ins().CurrentShipId(); }

int LevelState::CurrentShipLevel() {
    PlayerShoot* shoot = PlayerMaster::ins().shoot;
    return shoot ? shoot->CurShipUpgrade() : 0;
}

}  // namespace orbitwing
