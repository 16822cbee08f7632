/*
 * Holds the steps that screens share when a battle ends or continues. LeaveResults chains the ad,
 * the caller's preparation, the blank view and the menu load. The ship queries prefer the live
 * ship in the battle and fall back to configured or stored values, so they also answer when no
 * player exists.
 */
#include "game/ui/screens/BattleExit.h"

#include "engine/base/Log.h"
#include "game/config/ShipCfR.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/player/PlayerMaster.h"
#include "game/player/Ship.h"
#include "game/services/AdsHelper.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/LoadScenceManager.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

// The boot binds the menu load once for every screen that leaves the battle; without a boot (a tool
// that builds the canvas alone) the loading view does it.
void BattleExit::LoadMenu() {
    if (ConfirmDialogUltis::loadMenuScene) ConfirmDialogUltis::loadMenuScene();
    else LoadScenceManager::ins().LoadByName(ScenceConfig::GAME_SCENCE, ScenceConfig::BUFFER_SCENCE, nullptr);
}

void BattleExit::LeaveResults(const std::function<void()>& prepare) {
    // Everything after the ad sits in its callback, so the results stay up until ShowFullscreen
    // calls back.
    AdsHelper::ShowFullscreen([prepare] {
        // The caller's work runs before the view switch and the load are started.
        if (prepare) prepare();
        ViewManager::ins().SwitchView(ViewIndex::EmptyView);
        LoadMenu();
    });
}

int BattleExit::CurrentShipId() {
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    Ship* ship = player ? player->CurrentShip() : nullptr;
    // The starting ship stands in when the player, the ship or its record is absent.
    return ship && ship->cfR ? ship->cfR->Id() : GameGlobalParam::START_SHIP();
}

int BattleExit::CurrentShipUpgrade() {
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    if (Ship* ship = player ? player->CurrentShip() : nullptr) return ship->data.upgradeLv;
    // With no live ship, CurrentShipId yields the starting ship, so the stored level read here is
    // that ship's; with no stored data the level is 1.
    const ShipData* data = DataAPIController::ins().GetShipData(CurrentShipId());
    return data ? data->upgradeLv : 1;
}

bool BattleExit::AddLife(int amount) {
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    if (!player) {
        eng::Log::Warning("ReviveDialog: no player in the battle; the life was not given");
        return false;
    }
    // Adds to the present value rather than replacing it: life 1 with amount 2 requests 3.
    player->stat.SetLife(player->stat.Life() + amount);
    return true;
}

}  // namespace orbitwing
