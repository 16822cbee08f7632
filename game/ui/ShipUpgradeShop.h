#pragma once
// The hangar's purchase of a ship's next power or limit step with money, by the rule the upgrade
// panels follow: the step must exist (the last level has none), be unlocked by the player's current
// level (it stays locked while its unlock level is at or above it) and be affordable in its currency;
// then the price is paid, the fighter missions count it and the step is bought through the data
// controller. Anything that spends money on ships (the panels, a scripted player) goes through here.
#include "game/core/CurrencyType.h"

namespace orbitwing {

// The two upgrade tracks of a ship.
enum class ShipTrack : int {
    POWER = 0,  // the damage level (ShipDamageCf)
    LIMIT = 1,  // the highest in-battle weapon level (ShipUpgradeCf)
};

class ShipUpgradeShop {
public:
    // The next step of one track of one ship.
    struct Step {
        bool exists = false;    // false at the last level, or for a ship without a record or an entry
        bool unlocked = false;  // the player's current level opens it
        CurrencyType currency = CurrencyType::GOLD;
        int price = 0;
    };

    // The step after the ship's current level on that track.
    static Step NextStep(int shipId, ShipTrack track);
    // Whether the step exists, is unlocked and the player has its price.
    static bool CanBuy(int shipId, ShipTrack track);
    // Pays for the step and buys it; false, changing nothing, when CanBuy is false.
    static bool BuyWithMoney(int shipId, ShipTrack track);
};

}  // namespace orbitwing
