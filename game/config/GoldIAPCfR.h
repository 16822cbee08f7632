#pragma once
// A gold offer of the shop: picture, frame colour, amount and an optional bonus reward.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class GoldIAPCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("img", img);
        r("theme", theme);
        r("iapId", iapId);
        r("removeAds", removeAds);
        r("amount", amount);
        r("bonusType", bonusType);
        r("bonusAmount", bonusAmount);
        r("bonusParam", bonusParam);
    }

    int Id() const { return id; }  // offer id
    const std::string& Img() const { return img; }  // sprite
    int Theme() const { return theme; }  // IAPTheme frame colour: NONE 0 RED 1 BLUE 2 PURPLE 3 SKY 4
    int Amount() const { return amount; }  // gold granted
    int BonusAmount() const { return bonusAmount; }  // amount of the bonus
    int BonusParam() const { return bonusParam; }  // param of the bonus
    // The store's product id.
    const std::string& IAP() const { return iapId; }
    // The offer also removes adverts.
    bool RemoveAds() const { return removeAds > 0; }
    // Kind of the bonus, NONE for none.
    RewardType BonusType() const { return static_cast<RewardType>(bonusType); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string img;
    int32_t theme = 0;
    std::string iapId;
    int32_t removeAds = 0;
    int32_t amount = 0;
    int32_t bonusType = 0;
    int32_t bonusAmount = 0;
    int32_t bonusParam = 0;
};

}  // namespace orbitwing
