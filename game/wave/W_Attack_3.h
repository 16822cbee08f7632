#pragma once
// The three-enemy dive: every waitForAttack (5.5 s) of the sway three random enemies line up above the
// player (one on the player's line, the others 1 to either side and half a unit higher), dive one screen
// height, wait off the side of their slot and fly back into the formation. Fewer than three left: no
// more dives.
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "game/wave/Enemy_Controled_Attack3_Param.h"
#include "game/wave/W_Attack_Base.h"

namespace orbitwing {

class W_Attack_3 : public W_Attack_Base {
public:
    static constexpr size_t diverCount = 3;

    std::vector<eng::Ref<NormalEnemyBase>> usedEnemies;  // the divers of the latest dive
    std::array<eng::Vec3, diverCount> startPos;          // their line-up points, world space
    eng::Vec3 startLeft{1, 0.5f, 0};                     // the first diver's offset from the base point
    eng::Vec3 startRight{-1, 0.5f, 0};                   // the third's
    std::array<Enemy_Controled_Attack3_Param, diverCount> controledParams;  // what each diver is sent with

    W_Attack_3();
    void SetupForEachEnemy(EnemyBase& enemy) override;  // a dive state for every normal enemy
    void ExtraSetup() override;                         // the divers' records name this wave

protected:
    void Attack() override;  // three line up above the player and dive
};

}  // namespace orbitwing
