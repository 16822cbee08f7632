/*
 * Runs the opening fly-in of a battle in two stages: an eased flight up past the centre, then an
 * accelerating drop back to the playing position. Entry prepares ship, boosters, lives and the
 * view data; the exit stops the travel effects and, if the ship arrived, starts the shield and
 * shows the ingame view. The flag isStop carries that arrival from OnUpdate to OnExit.
 */
#include "game/player/PM_Start.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/core/BackdropControl.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ILevelFlow.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShield.h"
#include "game/player/PlayerShoot.h"
#include "game/player/Player_TravelEffect.h"
#include "game/player/ShipAnimSys.h"

namespace orbitwing {

void PM_Start::OnEnter() {
    sys->OnChangeShip(GameGlobalParam::START_SHIP());
    sys->transform().SetLocalScale({1, 1, 1});
    stage = PM_Start_Stage::FLY;
    if (sys->travelEffect) {
        sys->travelEffect->StartSound();
        sys->travelEffect->StartEffect();
    }
    if (sys->animSys) sys->animSys->ToStart();

    const PlayerMaster::ViewArea v = PlayerMaster::View();
    // For a view 10 high centred on y 0, the ship starts at -10, flies up to 1 and settles at -2.
    startPoint = {v.centre.x, v.bottom - 0.5f * v.height};
    flyPoint = {v.centre.x, v.centre.y + 0.1f * v.height};
    endPoint = {v.centre.x, v.centre.y - 0.2f * v.height};
    isStop = false;
    sys->SetPosition(startPoint);

    BoosterProcessor* boosters = sys->booster;
    if (boosters) {
        // Setup has to come before every flag read here, including those for the view data and the
        // extra life below.
        boosters->Setup();
        if (boosters->IsUpgrade() && sys->shoot) sys->shoot->Upgrade();
    }
    viewPram.level = GameGlobalParam::LEVEL_ID();
    viewPram.gameMode = static_cast<int>(GameGlobalParam::DIFFICULTY);
    viewPram.isRocket = boosters && boosters->IsRocket();
    viewPram.isShield = boosters && boosters->IsShield();
    if (BackdropControl* backdrop = BackdropControl::current()) backdrop->SetFastSpeed();

    // Each start begins its retreat from rest, whatever speed an earlier one reached.
    retreatSpeed = 0;
    ILevelFlow* flow = ILevelFlow::Current();
    // One life without a level flow; a flow giving 3 lives and the life booster make 4.
    const int lives = flow ? flow->GetLife() : 1;
    sys->stat.SetLife(lives + (boosters && boosters->IsLife() ? 1 : 0));
}

void PM_Start::OnUpdate() {
    if (isStop) return;
    const float dt = eng::Time::deltaTime();
    if (stage == PM_Start_Stage::FLY) {
        // Closer than 0.05 counts as reached; the retreat itself begins on the next frame.
        if (sys->MoveToward(flyPoint, std::clamp(3 * dt, 0.0f, 1.0f)) < 0.05f) stage = PM_Start_Stage::RETREAT;
        return;
    }
    // The speed grows with time, so the drop starts gently and gets faster.
    retreatSpeed += dt * retreatSpeedScale;
    const eng::Vec2 pos = sys->Position();
    const eng::Vec2 toEnd = endPoint - pos;
    const float left = toEnd.Length();
    const float step = retreatSpeed * dt;
    // The last step lands exactly on the end point, which the equality test below depends on.
    // Taking this branch when nothing is left also avoids dividing by zero.
    sys->SetPosition(step >= left ? endPoint : pos + toEnd * (step / left));
    if (sys->Position() == endPoint) {
        // Set before the state change, because OnExit reads it to tell an arrival from an early
        // leave.
        isStop = true;
        sys->GotoState(&sys->idleState);
    }
}

void PM_Start::OnExit() {
    // The backdrop and the travel effect are put back on every exit, finished or not.
    if (BackdropControl* backdrop = BackdropControl::current()) backdrop->SetSlowSpeed();
    if (sys->travelEffect) {
        sys->travelEffect->StopEffect();
        sys->travelEffect->EndSound();
    }
    // Left before it settled (a new battle, the menu): nothing is handed to the battle.
    if (!isStop) return;
    if (sys->shield) sys->shield->StartShield();
    if (sys->booster && sys->booster->IsBuff()) {
        const PlayerMaster::ViewArea v = PlayerMaster::View();
        // At 0.6 of the height above the centre, the buff pickup appears just beyond the top edge,
        // a tenth of the view out.
        PickupPool::SpawnFrom(PickupPool::ins().buff, {v.centre.x, v.centre.y + 0.6f * v.height});
    }
    sys->ShowIngameView(viewPram);
}

}  // namespace orbitwing
