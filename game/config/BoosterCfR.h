#pragma once
// A booster: kind, picture, price and, for a change-ship booster, its ship.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/BoosterType.h"

namespace orbitwing {

class BoosterCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("boosterType", boosterType);
        r("img", img);
        r("price", price);
        r("amount", amount);
        r("intParam", intParam);
    }

    int Id() const { return id; }  // booster id; ids 1..5 equal their types
    const std::string& Img() const { return img; }  // sprite
    int Price() const { return price; }  // gold price of one purchase
    int Amount() const { return amount; }  // boosters per purchase
    int IntParam() const { return intParam; }  // ship id of a change-ship booster, else 0
    // The kind.
    orbitwing::BoosterType BoosterType() const { return static_cast<orbitwing::BoosterType>(boosterType); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t boosterType = 0;
    std::string img;
    int32_t price = 0;
    int32_t amount = 0;
    int32_t intParam = 0;
};

}  // namespace orbitwing
