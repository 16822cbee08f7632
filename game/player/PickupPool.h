#pragma once
// The battle's pickups: six rotating pools of ten, one per kind, made once under this object from their
// templates. Spawning takes the next copy in rotation (a copy still in play is reused in place); nothing
// is created while the battle runs. Reset puts every pickup away.
#include <string>

#include "game/core/IResetable.h"
#include "game/core/SingletonMono.h"
#include "game/core/TK_Local_Pool.h"
#include "game/player/Pickup.h"

namespace orbitwing {

class PickupPool : public SingletonMono<PickupPool>, public IResetable {
public:
    static constexpr int kPoolSize = 10;  // copies of each kind

    std::string buffTemplate = "Pickup/Pickup_BuffUpgrade";     // template paths
    std::string upgradeTemplate = "Pickup/Pickup_Upgrade";
    std::string goldTemplate = "Pickup/Pickup_Coin";
    std::string kfcSmallTemplate = "Pickup/Pickup_KFC_Small";
    std::string kfcBigTemplate = "Pickup/Pickup_KFC_Big";
    std::string changeShipTemplate = "Pickup/Pickup_ChangeShip";

    TK_Local_Pool<Pickup> buff;        // the max-power buff
    TK_Local_Pool<Pickup> upgrade;     // one power level
    TK_Local_Pool<Pickup> gold;        // a coin
    TK_Local_Pool<Pickup> kfcSmall;    // a small drumstick
    TK_Local_Pool<Pickup> kfcBig;      // a big drumstick
    TK_Local_Pool<Pickup> changeShip;  // a ship change

    // Takes the next pickup of a pool and spawns it at pos; none when the pool hands out nothing.
    static Pickup* SpawnFrom(TK_Local_Pool<Pickup>& pool, eng::Vec2 pos);

    void Reflect(eng::Reflector& r) override;  // the six template paths
    void OnReset() override;                   // every pickup put away

protected:
    void OnAwake() override;  // makes the six pools
};

}  // namespace orbitwing
