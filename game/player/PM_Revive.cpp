/*
 * Brings the ship back after a death: entry places and shields it, updates wait and then ease it
 * upward, and arrival hands over to the idle state.
 */
#include "game/player/PM_Revive.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShield.h"
#include "game/player/PlayerShoot.h"
#include "game/player/Ship.h"

namespace orbitwing {

void PM_Revive::OnEnter() {
    const PlayerMaster::ViewArea v = PlayerMaster::View();
    // For a view 10 high centred on y 0, the start is at -10 and the end at -2.5.
    startPoint = {v.centre.x, v.bottom - 0.5f * v.height};
    endPoint = {v.centre.x, v.centre.y - 0.25f * v.height};
    sys->SetPosition(startPoint);
    if (Ship* ship = sys->CurrentShip()) ship->node().SetActive(true);
    isStop = false;
    if (sys->shield) sys->shield->StartShield();
    timeCount = 0;
    // Counted on entry, so a revive cut short still uses up a life.
    sys->stat.SetUsedLife(sys->stat.UsedLife() + 1);
}

void PM_Revive::OnUpdate() {
    if (isStop) return;
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (timeCount < delayTime) return;
    // The cap at 1 takes effect on frames of half a second or longer.
    if (sys->MoveToward(endPoint, std::clamp(2 * dt, 0.0f, 1.0f)) < 0.1f) {
        isStop = true;
        sys->GotoState(&sys->idleState);
    }
}

void PM_Revive::OnExit() {
    if (sys->shoot) sys->shoot->canShoot = true;
    if (sys->movement) sys->movement->SetCanMove(true);
    if (sys->detect) sys->detect->isDetect = true;
}

}  // namespace orbitwing
