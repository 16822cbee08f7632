#pragma once
// Rows of three (left edge, centre, right edge of the band) every 1.5 s, from 2 units lower than the
// other falling waves. With the electric extension each row is joined by two lines into a wall the
// player breaks by shooting one of its enemies.
#include <vector>

#include "engine/object/Ref.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/W_Fall_Base.h"

namespace orbitwing {

class W_Fall_Fixed_Pattern : public W_Fall_Base {
public:
    std::vector<float> patterX;                            // the columns, as fractions of the band
    std::vector<eng::Ref<NormalEnemyBase>> newAddedEnemies;  // the last row, none where a drop was skipped
    int enemiesPerPattern = 3;                             // enemies in a row
    int patternIndex = 0;                                  // the column of the next enemy
    eng::Ref<W_Ext_Electric> electric;                     // the links, when the wave has them

    // A drop every 1.5 s, the three columns, the links (lines for 3/4 of the pool), 2 units lower.
    void ExtraSetup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SpawnEnemy() override;  // one row, then a line between each two neighbours in it
};

}  // namespace orbitwing
