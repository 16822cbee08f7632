/*
 * Prices and sells a ship's next upgrade from the config tables and the player's data. NextStep
 * picks the table and the current level for the track, and StepOf turns them into a step. CanBuy
 * adds the money test, and BuyWithMoney repeats that whole check before it spends anything. No
 * step is cached here, so each call works from the data as it stands.
 */
#include "game/ui/ShipUpgradeShop.h"

#include <vector>

#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"
#include "game/data/ShipData.h"
#include "game/mission/MissionEvent.h"

namespace orbitwing {

namespace {

// Step i of a record with the damage or limit table's shape; none past the last level or its lists.
template <class Record>
ShipUpgradeShop::Step StepOf(const Record* record, const std::vector<int>& levels, int level) {
    ShipUpgradeShop::Step step;
    if (!record) return step;
    const size_t i = static_cast<size_t>(level - 1);
    // Levels count from 1, so entry level - 1 holds the move to level + 1. With 5 levels, level 4
    // reads entry 3 and level 5 has no step. Level 0 would wrap i to a huge value and i + 1 to 0,
    // hence the separate level < 1 test.
    if (level < 1 || i + 1 >= levels.size() || i >= record->UnlockLvArr().size() || i >= record->AmountArr().size() ||
        i >= record->CurrencyTypeArr().size())
        return step;
    step.exists = true;
    // Strictly below: an unlock level of 3 opens once the current level is 4.
    step.unlocked = record->UnlockLvArr()[i] < DataAPIController::ins().GetCurrentLevel();
    step.currency = record->CurrencyTypeArr()[i];
    step.price = record->AmountArr()[i];
    return step;
}

int Money(CurrencyType currency) {
    DataAPIController& data = DataAPIController::ins();
    return currency == CurrencyType::CRYSTAL ? data.GetCrystal() : data.GetGold();
}

}  // namespace

ShipUpgradeShop::Step ShipUpgradeShop::NextStep(int shipId, ShipTrack track) {
    const ShipData* ship = DataAPIController::ins().GetShipData(shipId);
    if (!ship) return {};
    ConfigManager& tables = ConfigManager::ins();
    if (track == ShipTrack::POWER) {
        const ShipDamageCfR* record = tables.shipDamage.Get(shipId);
        return StepOf(record, record ? record->DamageArr() : std::vector<int>{}, ship->dmgLv);
    }
    const ShipUpgradeCfR* record = tables.shipUpgrade.Get(shipId);
    return StepOf(record, record ? record->UpgradeArr() : std::vector<int>{}, ship->upgradeLv);
}

bool ShipUpgradeShop::CanBuy(int shipId, ShipTrack track) {
    const Step step = NextStep(shipId, track);
    return step.exists && step.unlocked && Money(step.currency) >= step.price;
}

bool ShipUpgradeShop::BuyWithMoney(int shipId, ShipTrack track) {
    if (!CanBuy(shipId, track)) return false;
    // Taken before the upgrade, so the price paid is the one CanBuy tested and not that of the
    // following step.
    const Step step = NextStep(shipId, track);
    DataAPIController& data = DataAPIController::ins();
    if (step.currency == CurrencyType::CRYSTAL) data.UpdateCrystal(-step.price);
    else data.UpdateGold(-step.price);
    MissionEvent::UpFighter();
    return track == ShipTrack::POWER ? data.UpShipDamage(shipId) : data.UpShipUpgrade(shipId);
}

}  // namespace orbitwing
