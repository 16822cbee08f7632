#pragma once
// A package offer of the shop: frame colour and the rewards it grants.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class PackageIAPCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("theme", theme);
        r("iapId", iapId);
        r("removeAds", removeAds);
        r("type", type);
        r("amount", amount);
        r("param", param);
    }

    int Id() const { return id; }  // offer id
    int Theme() const { return theme; }  // IAPTheme frame colour
    // The store's product id.
    const std::string& IAP() const { return iapId; }
    // The offer also removes adverts.
    bool RemoveAds() const { return removeAds > 0; }
    // Reward kinds.
    const std::vector<RewardType>& TypeArr() const { return typeArr_.Get(type, ConfigList::Enums<RewardType>); }
    // Reward amounts.
    const std::vector<int>& AmountArr() const { return amountArr_.Get(amount, ConfigList::Ints); }
    // Reward params.
    const std::vector<int>& ParamArr() const { return paramArr_.Get(param, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t theme = 0;
    std::string iapId;
    int32_t removeAds = 0;
    std::string type;
    std::string amount;
    std::string param;

    // Parsed on first use; never filled from CSV.
    CachedList<RewardType> typeArr_;
    CachedList<int> amountArr_;
    CachedList<int> paramArr_;
};

}  // namespace orbitwing
