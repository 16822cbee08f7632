#pragma once
// The boss wave: it makes the boss of its record ("Boss/" + the record's template) above the view and
// sets it up; the boss descends when the wave is spawned. The wave is over as soon as the boss is dead
// (at the start of its death, before the explosion has finished).
#include <vector>

#include "engine/object/Ref.h"
#include "game/enemy/EnemyBase.h"
#include "game/wave/Wave.h"

namespace orbitwing {

class W_Boss : public Wave {
public:
    // What the wave asks of the boss it made: set up from the wave's record. Every boss implements it.
    class ISetup {
    public:
        virtual ~ISetup() = default;
        virtual void SetupFromWave(const Wave_Data& waveData) = 0;
    };

    eng::Ref<EnemyBase> boss;          // none until set up, or when the record names no boss
    std::vector<EnemyBase*> enemies;   // holds the boss once asked for

    eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SetupWave() override;                      // the boss starts its descent
    std::vector<EnemyBase*> GetAllEnemies() override;
    bool IsOver() override;                         // the boss is dead (or there is none)
    void OnOver() override;                         // the boss and the wave go, if the wave still exists
};

}  // namespace orbitwing
