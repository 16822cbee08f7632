#pragma once
// The ship's forms on its skeleton: a plane; a robot once the weapon level reaches 5, if the player owns
// the ship's robot; a winged robot while the maximum-power buff lasts. The states play the rig's
// animations ("idle_plane", "idle_robot", "idle_robot_wing", "tranform" at double speed, "robot_wing",
// the last two also in reverse) and move on when a one-shot animation completes. The engine flames burn
// only in the plane form.
#include "engine/object/Ref.h"
#include "game/core/FSMState.h"
#include "game/core/IResetable.h"
#include "game/core/SkeletonState.h"
#include "game/fx/SkeletonSystem.h"

namespace orbitwing {

class IPlayerMaster;
class Ship;
class ShipAnimSys;

// One form state: its animation, and the flames on entering and leaving the plane form.
class ShipFormState : public SkeletonState<ShipAnimSys> {
public:
    bool isPlane = false;      // the plane form: the current ship's flames burn while it lasts
    bool playsSound = false;   // entering it plays "transform"

    void OnExit() override;

protected:
    void Enter() override;
};

class ShipAnimSys : public SkeletonSystem, public IResetable {
public:
    bool isRobot = false;
    bool isWing = false;
    ShipFormState planeIdle, robotIdle, wingIdle, planeRobot, robotPlane, robotWing, wingRobot;
    FSMState empty;                // no form: before the first ship and after a reset
    IPlayerMaster* master = nullptr;

    // Follows the weapon level; the states get their animations; then the empty state.
    void Setup(IPlayerMaster* playerMaster);
    // After a change of ship: the flames of the new ship as the state wants them, and the state
    // entered again on the new ship's skeleton.
    void RestartCurStage();
    // To the plane form.
    void ToStart();
    // Both flags off, the empty state.
    void OnReset() override;
    // The ship whose skeleton and flames it drives now.
    Ship* CurrentShip() const;
    // Plays or stops and clears the current ship's flames.
    void SetBoosters(bool burning);

protected:
    void OnSystemUpdate() override;  // the transitions of the form table

private:
    void OnLevel(int level);
    static bool Complete(const ShipFormState& s);
};

}  // namespace orbitwing
