#pragma once
// The fly-in: the ship rises from below the screen past its place and settles back onto it, with its
// engine trail and sound; the battle's boosters and lives are taken. When it has settled the ship gets
// its shield, the HUD comes up and the level's first wave is asked for.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/core/FSMState.h"
#include "game/player/PM_Start_Stage.h"
#include "game/ui/IngameViewParam.h"

namespace orbitwing {

class PlayerMaster;

class PM_Start : public FSMState {
public:
    PlayerMaster* sys = nullptr;  // the controller it belongs to
    eng::Vec2 startPoint;   // half a screen below the bottom edge
    eng::Vec2 flyPoint;     // a tenth of a screen above the centre
    eng::Vec2 endPoint;     // a fifth of a screen below the centre: where play starts
    bool isStop = false;    // settled
    eng::Event<> onExitStart;  // never raised; kept for scene data that listens
    IngameViewParam viewPram;  // what the HUD is set up with
    PM_Start_Stage stage = PM_Start_Stage::FLY;
    float retreatSpeed = 0;        // world units per second, growing on the way down
    float retreatSpeedScale = 3;   // its growth per second

    void OnEnter() override;
    void OnUpdate() override;
    // Always the trail and sound off; the hand-off to the battle only after a completed fly-in.
    void OnExit() override;
};

}  // namespace orbitwing
