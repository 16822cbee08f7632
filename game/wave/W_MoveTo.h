#pragma once
// The plain path wave: every follower record becomes one enemy, created 0.02 s apart under the wave,
// hidden and parked at the start of its first path; markers blink at the distinct start points. Spawning
// sends every enemy along its path; the wave is over when every enemy is dead (at once when it has none).
// Formations derive from it and take over once the enemies have arrived (finishFollowTime).
#include <map>
#include <vector>

#include "engine/object/Ref.h"
#include "game/enemy/EnemyBase.h"
#include "game/wave/Wave.h"
#include "game/wave/path/MP_Path_Data.h"

namespace orbitwing {

class W_MoveTo : public Wave {
public:
    std::vector<eng::Ref<EnemyBase>> enemies;  // in spawn order
    std::map<int, MP_Path_Data> pathDic;       // the wave's segments by id
    float timeCount = 0;                       // seconds counted toward waitTime
    float waitTime = 0;                        // finishFollowTime: when the enemies have arrived

    // Builds the enemies one spawn step apart, then notifies the markers.
    eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SetupWave() override;                         // every enemy starts along its path, in order
    std::vector<EnemyBase*> GetAllEnemies() override;  // a new list of the enemies
    bool IsOver() override;                            // every enemy dead (true for none)
    void OnOver() override;                            // destroys the enemies, then the wave object

    virtual void SetupForEachEnemy(EnemyBase& enemy) { (void)enemy; }  // a kind's per-enemy set-up
    virtual void ExtraSetup() {}                                        // a kind's set-up after the last enemy

private:
    // The enemy of one follower record under the wave, set up on its path; none (logged) when its enemy
    // id has no record or its template no enemy.
    EnemyBase* CreateEnemy(const MP_Follower_Data& follower);
};

}  // namespace orbitwing
