#pragma once
// The power upgrades of one ship: bullet damage per power level and the price of each step.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/CurrencyType.h"

namespace orbitwing {

class ShipDamageCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("damage", damage);
        r("unlockLv", unlockLv);
        r("amount", amount);
        r("currencyType", currencyType);
        r("ads", ads);
    }

    int Id() const { return id; }  // ship id
    // Bullet damage at each power level; its length is the number of levels.
    const std::vector<int>& DamageArr() const { return damageArr_.Get(damage, ConfigList::Ints); }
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
    std::string damage;
    std::string unlockLv;
    std::string amount;
    std::string currencyType;
    std::string ads;

    // Parsed on first use; never filled from CSV.
    CachedList<int> damageArr_;
    CachedList<int> unlockLvArr_;
    CachedList<int> amountArr_;
    CachedList<CurrencyType> currencyTypeArr_;
    CachedList<int> adsArr_;
};

}  // namespace orbitwing
