#pragma once
// The five-enemy lunge: every waitForAttack (2 s) of the sway up to five random enemies that are idling
// in the formation climb to a band within 2 units of the player, lunge 1.5 units past where the player
// was, and fly back into their slots. Enemies still on a lunge sit the pick out.
#include <vector>

#include "game/wave/Enemy_Controled_PingPong_Param.h"
#include "game/wave/W_Attack_Base.h"

namespace orbitwing {

class W_Attack_Pingpong : public W_Attack_Base {
public:
    static constexpr size_t lungeCount = 5;  // at most this many per pick

    W_Attack_Pingpong();
    void SetupForEachEnemy(EnemyBase& enemy) override;  // a lunge state for every normal enemy

protected:
    void Attack() override;  // up to five idle enemies lunge

private:
    Enemy_Controled_PingPong_Param param_;                // what the latest lungers were sent with
    std::vector<eng::Ref<NormalEnemyBase>> picked_;       // the latest pick, reused
};

}  // namespace orbitwing
