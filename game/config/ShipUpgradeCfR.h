#pragma once
// The limit upgrades of one ship: the highest in-battle weapon level per limit level and each step's price.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/CurrencyType.h"

namespace orbitwing {

class ShipUpgradeCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("upgrade", upgrade);
        r("unlockLv", unlockLv);
        r("amount", amount);
        r("currencyType", currencyType);
        r("ads", ads);
    }

    int Id() const { return id; }  // ship id
    // Highest in-battle weapon level at each limit level.
    const std::vector<int>& UpgradeArr() const { return upgradeArr_.Get(upgrade, ConfigList::Ints); }
    // Step i stays locked while this is >= the player's current level.
    const std::vector<int>& UnlockLvArr() const { return unlockLvArr_.Get(unlockLv, ConfigList::Ints); }
    // Price of step i.
    const std::vector<int>& AmountArr() const { return amountArr_.Get(amount, ConfigList::Ints); }
    // Currency of step i.
    const std::vector<CurrencyType>& CurrencyTypeArr() const { return currencyTypeArr_.Get(currencyType, ConfigList::Enums<CurrencyType>); }
    // Adverts that pay for step i instead.
    const std::vector<int>& AdsArr() const { return adsArr_.Get(ads, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string upgrade;
    std::string unlockLv;
    std::string amount;
    std::string currencyType;
    std::string ads;

    // Parsed on first use; never filled from CSV.
    CachedList<int> upgradeArr_;
    CachedList<int> unlockLvArr_;
    CachedList<int> amountArr_;
    CachedList<CurrencyType> currencyTypeArr_;
    CachedList<int> adsArr_;
};

}  // namespace orbitwing
