#pragma once
// Three orbiting groups that charge the player in turn: as the two-group formation, with floor(n / 3)
// enemies on the left circle, as many on the right and the rest on a third around the view's centre;
// the cycle of orders is left, right, centre, one every two seconds, each ending 1.2 beyond the player.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "game/wave/W_Spin_2.h"
#include "game/wave/W_Spin_N_Data.h"

namespace orbitwing {

class W_Spin_3 : public W_Spin_2 {
public:
    std::shared_ptr<W_Spin_N_Data> center = std::make_shared<W_Spin_N_Data>();  // starts at the origin
    eng::Vec2 centerMove;                                                     // where it heads

    W_Spin_3();  // the three-group timing: an order every 2 s, charges 1.2 beyond the player

protected:
    void LayOutGroups(const std::vector<NormalEnemyBase*>& ordered) override;
    eng::Vec2* ChargeTarget(int which) override;  // 0 left, 1 right, 2 centre
    void MoveCentres(float step) override;
};

}  // namespace orbitwing
