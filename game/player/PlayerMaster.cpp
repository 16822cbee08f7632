/*
 * Controls the player's ship through a battle: it builds the ships, wires up the components beside
 * it and moves between the fly-in, play, death, revive and win states. Hits, pickups and the
 * level's win arrive as calls and end in a state change or a call to a component. The flags won_
 * and lost_ settle the outcome, while battle_ tells late callbacks which battle they belong to.
 * StartGame resets before the fly-in begins, and the revive offer runs as a routine beside the
 * states.
 */
#include "game/player/PlayerMaster.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/ILevelFlow.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SFXManager.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/PlayerDeathBlast.h"
#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRocketLauncher.h"
#include "game/player/PlayerShield.h"
#include "game/player/PlayerShoot.h"
#include "game/player/Player_TravelEffect.h"
#include "game/player/Ship.h"
#include "game/player/ShipAnimSys.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(PlayerMaster);

void PlayerMaster::OnAwake() {
    GiveStatesTheirSystem();
    BuildShips();
    FindComponents();
    if (rocketLauncher) rocketLauncher->Setup(this);
    if (shield) shield->Setup(this);
    if (detect) detect->Setup(this);
    if (animSys) animSys->Setup(this);
    if (shoot) shoot->Setup(this);
}

void PlayerMaster::OnStart() { GiveStatesTheirSystem(); }

// The states use sys without checking it, so this must run before one of them is entered.
void PlayerMaster::GiveStatesTheirSystem() {
    startState.sys = this;
    idleState.sys = this;
    deadState.sys = this;
    winState.sys = this;
    emptyState.sys = this;
    reviveState.sys = this;
}

// Makes one copy of each ship in the table under the player, keyed by id. A ship that fails to
// load is left out of shipDic, which makes OnChangeShip refuse it later.
void PlayerMaster::BuildShips() {
    for (const ShipCfR& record : ConfigManager::ins().ship.GetAllRecord()) {
        eng::Node* n = eng::Instantiate(record.Template(), &node());
        Ship* ship = n ? n->GetComponent<Ship>() : nullptr;
        if (!ship) {
            eng::Log::Error("PlayerMaster: ship " + std::to_string(record.Id()) + " has no ship in " + record.Template() +
                            "; it cannot be flown");
            // The template loaded but holds no Ship, so the useless copy is removed.
            if (n) eng::Destroy(*n);
            continue;
        }
        ship->Setup(record);
        shipDic[record.Id()] = ship;
    }
}

// A part that is not found stays null, which is why the other methods check each pointer before
// use.
void PlayerMaster::FindComponents() {
    eng::Node& n = node();
    shoot = n.GetComponent<PlayerShoot>();
    movement = n.GetComponent<PlayerMovement>();
    detect = n.GetComponent<PlayerDetect>();
    shield = n.GetComponentInChildren<PlayerShield>(true);
    rocket = rocketLauncher = n.GetComponent<PlayerRocketLauncher>();
    booster = n.GetComponent<BoosterProcessor>();
    animSys = n.GetComponent<ShipAnimSys>();
    travelEffect = n.GetComponentInChildren<Player_TravelEffect>(true);
    // Names just the first part missing: without both PlayerShoot and PlayerShield, the log
    // mentions PlayerShoot. The travel effect is not reported.
    const char* missing = !shoot ? "PlayerShoot" : !movement ? "PlayerMovement" : !detect ? "PlayerDetect"
                        : !shield ? "PlayerShield" : !rocket ? "PlayerRocketLauncher" : !booster ? "BoosterProcessor"
                        : !animSys ? "ShipAnimSys" : nullptr;
    if (missing) eng::Log::Error(std::string("PlayerMaster: the player has no ") + missing + "; that part stays idle");
}

void PlayerMaster::StartGame() {
    // The reset comes first because the fly-in takes the battle's lives and boosters, which a
    // later reset would wipe.
    OnReset();
    GotoState(&startState);
}

void PlayerMaster::OnReset() {
    // Callbacks that captured the old number now see a mismatch and do nothing.
    ++battle_;
    won_ = false;
    lost_ = false;
    // A revive offer left from the last battle could otherwise report a loss in the new one.
    StopRoutine(reviveWait_);
    if (shoot) {
        // The ship and power of the last battle go too, so the same start ship is flown afresh.
        shoot->OnReset();
        shoot->canShoot = false;
    }
    if (movement) movement->canMove = false;
    if (detect) detect->isDetect = false;
    if (animSys) animSys->OnReset();
    if (rocketLauncher) rocketLauncher->OnReset();
    if (booster) booster->OnReset();
    if (shield) shield->OnReset();
    stat.Reset();
    DisableAllShip();
    if (travelEffect) travelEffect->StopEffectInstant();
}

void PlayerMaster::DisableAllShip() {
    for (auto& [id, ship] : shipDic)
        if (ship) ship->node().SetActive(false);
}

// Takes the win once per battle, unless the loss has already been reported. A win during the
// revive offer is accepted: CheckForRevive then sees it, brings the ship back and returns to
// winState.
void PlayerMaster::Win(bool isBoss) {
    if (lost_) {
        eng::Log::Info("PlayerMaster: the level was won after the battle was lost; the loss stands");
        return;
    }
    if (won_) return;  // the fly-out is under way or over: one win a battle
    won_ = true;
    if (ILevelFlow* flow = ILevelFlow::Current()) flow->SetWin(true);
    // The bool is what tells PM_Win to take new figures and choose the length of its hold.
    GotoState(&winState, std::any(isBoss));
}

void PlayerMaster::ToBuffer() { GotoState(&emptyState); }

void PlayerMaster::ToEmpty() { GotoState(&emptyState); }

Ship* PlayerMaster::CurrentShip() { return shoot ? shoot->GetCurShip() : nullptr; }

// Gives 0 when no ship is flown or it has no record.
int PlayerMaster::CurrentShipId() {
    Ship* ship = CurrentShip();
    return ship && ship->cfR ? ship->cfR->Id() : 0;
}

void PlayerMaster::OnDamage(const DamageInfor& infor) { OnDamage(&infor); }

// Takes one life, hides the ship and picks the next state. infor may be null, as when PlayerDetect
// touches a body without a damage record.
void PlayerMaster::OnDamage(const DamageInfor* infor) {
    // Hits count only while the contact sweep is on, never once the level is won: a stray bullet
    // during the fly-out cannot send the ship back into play.
    if ((shield && shield->IsShield()) || currentState == &deadState) return;
    if (won_ || (detect && !detect->isDetect)) return;
    stat.SetLife(stat.Life() - 1);
    SFXManager::ins().PlaySound("playerDeath", 1);
    if (shoot) shoot->canShoot = false;
    if (movement) movement->canMove = false;
    // Also makes the remaining contacts of the same sweep fail the check above, so one sweep costs
    // one life.
    if (detect) detect->isDetect = false;
    if (Ship* ship = CurrentShip()) ship->node().SetActive(false);
    PlayerDeathBlast::Play(transform().position());
    lastestDmgInfor.entityId = infor ? infor->entityId : 0;
    lastestDmgInfor.entityParam = infor ? infor->entityParam : 0;
    // A hit without a record is reported as an enemy impact with ids of 0.
    lastestDmgInfor.source = infor ? infor->source : DmgSource::EnemyImpact;
    if (ILevelFlow* flow = ILevelFlow::Current()) flow->TrackPlayerDead(lastestDmgInfor);
    // With 2 lives the hit leaves 1 and the ship revives; with 1 it leaves 0 and the ship is dead.
    if (stat.Life() <= 0) GotoState(&deadState);
    else GotoState(&reviveState);
}

void PlayerMaster::OnUpgrade() {
    if (shoot) shoot->Upgrade();
}

void PlayerMaster::BuffMaxUpgrade() {
    if (shoot) shoot->MaxUpgrade();
}

void PlayerMaster::OnChangeShip(int id) {
    if (!shoot) return;
    auto it = shipDic.find(id);
    if (it == shipDic.end() || !it->second) {
        eng::Log::Warning("PlayerMaster: no ship " + std::to_string(id) + " to fly; the ship in use stays");
        return;
    }
    const int before = CurrentShipId();
    shoot->ChangeShip(it->second);
    // If the same ship is still in use, its animation stage runs on undisturbed.
    if (CurrentShipId() != before && animSys) animSys->RestartCurStage();
}

// Waits while the revive dialog is open, up to kGiveUpSeconds, then decides by the life count:
// none left reports the loss, otherwise the ship returns to play. A win during the wait overrides
// the loss.
eng::Routine PlayerMaster::CheckForRevive() {
    DialogManager* dialogs = DialogManager::instanceOrNull();
    while (dialogs && dialogs->IsShowing(DialogIndex::REVIVE) && deadState.timeCount < PM_Dead::kGiveUpSeconds) {
        co_await eng::wait::EndOfFrame{};
        deadState.timeCount += eng::Time::deltaTime();
        // Fetched again after each wait, since the manager may have gone in the meantime; a null
        // ends the loop.
        dialogs = DialogManager::instanceOrNull();
        if (IsLevelWon()) {
            // The level was won while the offer was open: a life on the house.
            stat.SetLife(stat.Life() + 1);
            if (dialogs) dialogs->HideDialog(DialogIndex::REVIVE);
            break;
        }
    }
    if (stat.Life() <= 0) {
        if (dialogs && dialogs->IsShowing(DialogIndex::REVIVE)) dialogs->HideDialog(DialogIndex::REVIVE);
        // Set before the event goes out, so a win arriving from a listener is already refused.
        lost_ = true;
        GameGlobalEvent::onLose(deadState.loseParam);
        co_return;
    }
    GotoState(&reviveState);
    if (!IsLevelWon()) co_return;
    // Leaves the revive two seconds before the fly-out resumes.
    co_await eng::wait::Seconds{2};
    // Goes straight to the state because Win() turns away a second call; with no bool passed,
    // PM_Win keeps its figures.
    GotoState(&winState);
}

void PlayerMaster::StartReviveWait() {
    // Stops an earlier wait so that two cannot both decide the battle.
    StopRoutine(reviveWait_);
    reviveWait_ = StartRoutine(CheckForRevive());
}

// Either this controller's own flag or the level flow's counts as a win.
bool PlayerMaster::IsLevelWon() const {
    if (won_) return true;
    ILevelFlow* flow = ILevelFlow::Current();
    return flow && flow->IsWin();
}

// Sets up the HUD and asks for the first wave once the view switch calls back. With no HUD the
// wave is asked for directly, or the battle would never begin.
void PlayerMaster::ShowIngameView(const IngameViewParam& param) {
    ViewManager* views = ViewManager::instanceOrNull();
    if (!views || !views->HasView(ViewIndex::IngameView)) {
        eng::Log::Warning("PlayerMaster: there is no battle HUD to show; the first wave starts at once");
        if (ILevelFlow* flow = ILevelFlow::Current()) flow->StartFirstWave();
        return;
    }
    eng::Ref<PlayerMaster> self = this;
    const uint64_t battle = battle_;
    views->SwitchView(ViewIndex::IngameView, std::make_shared<IngameViewParam>(param), [self, battle] {
        PlayerMaster* master = self.get();
        // The switch may finish after the controller is gone or reset: a callback from battle 3
        // does nothing once battle_ is 4.
        if (!master || master->battle_ != battle) return;
        if (ILevelFlow* flow = ILevelFlow::Current()) flow->StartFirstWave();
    });
}

PlayerMaster::ViewArea PlayerMaster::View() {
    const QCameraExt& cam = QCameraExt::ins();
    ViewArea v;
    // Worked out from the edges, so the view need not be centred on the origin.
    v.centre = {(cam.Left() + cam.Right()) / 2, (cam.Down() + cam.Up()) / 2};
    v.width = cam.Width();
    v.height = cam.Height();
    v.bottom = cam.Down();
    v.top = cam.Up();
    return v;
}

eng::Vec2 PlayerMaster::Position() { return transform().position().xy(); }

void PlayerMaster::SetPosition(eng::Vec2 pos) { transform().SetPosition({pos, 0}); }

// Covers a fraction of the remaining gap and returns what is left: 0.04 of a gap of 10 leaves 9.6.
// Steps shrink as the target nears, so callers compare the result with a small distance instead of
// waiting for 0.
float PlayerMaster::MoveToward(eng::Vec2 target, float fraction) {
    const eng::Vec2 pos = Position();
    const eng::Vec2 next = pos + (target - pos) * fraction;
    SetPosition(next);
    return eng::Vec2::Distance(next, target);
}

}  // namespace orbitwing
