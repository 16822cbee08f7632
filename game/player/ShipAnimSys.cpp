/*
 * Switches a ship's skeleton between its plane, robot and winged forms. Weapon level events only
 * set two flags; the per-frame update compares them with the current state and moves at most one
 * step, so a level change plays the transition animations in between. The ship is looked up afresh
 * through the master's PlayerShoot, so Setup comes first, and RestartCurStage follows a change of
 * ship.
 */
#include "game/player/ShipAnimSys.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/core/GameGlobalEvent.h"
#include "game/fx/SFXManager.h"
#include "game/player/IPlayerMaster.h"
#include "game/player/PlayerShoot.h"
#include "game/player/Ship.h"

namespace orbitwing {

ENG_COMPONENT(ShipAnimSys);

void ShipFormState::Enter() {
    if (isPlane && sys) sys->SetBoosters(true);
    if (playsSound) SFXManager::ins().PlaySound("transform", 1);
}

void ShipFormState::OnExit() {
    if (isPlane && sys) sys->SetBoosters(false);
}

Ship* ShipAnimSys::CurrentShip() const {
    PlayerShoot* shoot = master ? master->GetPlayerShoot() : nullptr;
    return shoot ? shoot->GetCurShip() : nullptr;
}

void ShipAnimSys::SetBoosters(bool burning) {
    Ship* ship = CurrentShip();
    if (!ship) return;
    for (const eng::Ref<eng::ParticleSystem>& flame : ship->boosters) {
        if (!flame) continue;
        if (burning) flame->Play();
        else flame->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
    }
}

void ShipAnimSys::Setup(IPlayerMaster* playerMaster) {
    master = playerMaster;
    GameGlobalEvent::onCurUpgradeChange.Subscribe(*this, [this](int level, bool) { OnLevel(level); });
    planeIdle.Setup(this, "idle_plane", true, false);
    planeIdle.isPlane = true;
    robotIdle.Setup(this, "idle_robot", true, false);
    wingIdle.Setup(this, "idle_robot_wing", true, false);
    planeRobot.Setup(this, "tranform", 2, false, false);
    planeRobot.playsSound = true;
    robotPlane.Setup(this, "tranform", 2, false, true);
    robotWing.Setup(this, "robot_wing", false, false);
    wingRobot.Setup(this, "robot_wing", false, true);
    GotoState(&empty);
}

// Needs a current ship whose robot level is above 0. Level 4 clears both flags, level 5 sets only
// isRobot, and 999 sets both.
void ShipAnimSys::OnLevel(int level) {
    Ship* ship = CurrentShip();
    if (ship && level > 4 && ship->robotData.level > 0) {
        isRobot = true;
        isWing = level >= Ship::kBuffLevel;
    } else {
        isRobot = false;
        isWing = false;
    }
}

// A state without a track counts as finished, so a missing animation cannot hold the form in a
// transition.
bool ShipAnimSys::Complete(const ShipFormState& s) { return s.track == nullptr || s.track->IsComplete(); }

// Flags are read only in the idle states, so a change during a transition waits for its end. When
// the buff ends at level 3, the path is wingIdle, wingRobot, robotIdle, robotPlane, planeIdle. The
// empty state matches no branch and is left only through GotoState from outside, as in ToStart.
void ShipAnimSys::OnSystemUpdate() {
    FSMState* s = currentState;
    if (s == &planeIdle) {
        if (isRobot) GotoState(&planeRobot);
    } else if (s == &planeRobot) {
        if (Complete(planeRobot)) GotoState(&robotIdle);
    } else if (s == &robotIdle) {
        if (isWing) GotoState(&robotWing);
        else if (!isRobot) GotoState(&robotPlane);
    } else if (s == &robotWing) {
        if (Complete(robotWing)) GotoState(&wingIdle);
    } else if (s == &wingIdle) {
        if (!isWing) GotoState(&wingRobot);
    } else if (s == &wingRobot) {
        if (Complete(wingRobot)) GotoState(&robotIdle);
    } else if (s == &robotPlane) {
        if (Complete(robotPlane)) GotoState(&planeIdle);
    }
}

void ShipAnimSys::RestartCurStage() {
    // The new skeleton must be in place before the state is entered again below, or its animation
    // would start on the old ship.
    if (Ship* ship = CurrentShip()) skeAnim = ship->skeAnim.get();
    SetBoosters(currentState == &planeIdle);
    if (currentState) GotoState(currentState);
}

void ShipAnimSys::ToStart() { GotoState(&planeIdle); }

void ShipAnimSys::OnReset() {
    isRobot = false;
    isWing = false;
    GotoState(&empty);
}

}  // namespace orbitwing
