/*
 * Switches shooting, steering and contact detection on together when free play begins, skipping a
 * part the controller does not have.
 */
#include "game/player/PM_Idle.h"

#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShoot.h"

namespace orbitwing {

void PM_Idle::OnEnter() {
    if (sys->shoot) sys->shoot->canShoot = true;
    if (sys->movement) sys->movement->SetCanMove(true);
    if (sys->detect) sys->detect->isDetect = true;
}

}  // namespace orbitwing
