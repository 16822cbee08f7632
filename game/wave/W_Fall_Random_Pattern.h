#pragma once
// Drops in columns across the band: the first five at 0, 25, 50, 75 and 100 % of it, left to right,
// then each group of five visits the five columns in a new random order. With the electric extension
// every drop is linked to the one before it, and the linked enemies fall a little further below the
// view before they vanish, so the last line stays in sight until it leaves.
#include <vector>

#include "engine/object/Ref.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/W_Fall_Base.h"

namespace orbitwing {

class W_Fall_Random_Pattern : public W_Fall_Base {
public:
    std::vector<float> patternX;                 // the columns, as fractions of the band
    int curPatternIndex = 0;                     // the column of the next drop
    eng::Ref<NormalEnemyBase> previousEnemy;     // the drop before the last
    eng::Ref<NormalEnemyBase> curEnemy;          // the last drop; none when it was skipped
    eng::Ref<W_Ext_Electric> electric;           // the links, when the wave has them

    // The five columns, the links (lines for 3/4 of the pool), and a drop height 2 units higher.
    void ExtraSetup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SpawnEnemy() override;  // the next column, then its link to the previous drop
};

}  // namespace orbitwing
