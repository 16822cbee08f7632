#pragma once
// The base of the falling waves: no paths; for `duration` seconds after the start it drops one enemy
// kind (the wave's bossId) from above the view every `spawnRate` seconds, straight down or slanted.
//
// Set-up builds a pool of poolCapacity enemies under the wave, one spawn step apart, each hidden and
// dead until dropped. A drop takes the next pool entry in rotation that is free (dead and hidden); an
// entry still falling or still on screen is passed over, and when none is free the drop is skipped, so a
// live enemy is never pulled back to the top. An enemy that falls out of the bottom dies silently (no
// score, no drop) but counts as dead. The wave is over once the dropping time has run out and every
// pooled enemy is dead, never earlier however quickly the drops are shot down.
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/Wave.h"

namespace orbitwing {

class LineParExt;
class W_Ext_Electric;

class W_Fall_Base : public Wave {
public:
    float timeCount = 0;        // seconds of dropping so far
    float duration = 15;        // seconds of dropping
    float spawnRate = 0.8f;     // seconds between two drops
    float spawnRateCount = 0;   // seconds toward the next drop
    bool isSpawn = false;       // still dropping
    float moveDownSpeed = 2;    // units per second asked of a dropped enemy
    std::vector<eng::Ref<NormalEnemyBase>> enemies;  // the pool, in creation order
    std::vector<eng::Ref<EnemyBase>> allEnemies;     // the same, as the wave reports them
    int poolIndex = 0;          // the pool entry the next drop looks at first
    int poolCapacity = 30;
    static constexpr eng::Vec3 kStraightDown{0, -1, 0};  // the fall of every kind but the diagonal ones
    eng::Vec3 topPos;           // the drop point; its y is the drop height
    float startX = 0;           // left end of the drop band
    float lengthX = 0;          // width of the drop band

    // Builds the pool one spawn step apart, then the kind's ExtraSetup; pickups fall every 10 s.
    eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SetupWave() override;                         // dropping begins with the start
    std::vector<EnemyBase*> GetAllEnemies() override;  // the pool
    bool IsOver() override;                            // dropping done and every pooled enemy dead
    void OnOver() override;                            // destroys the wave object and the pool with it

    // A kind's set-up after the pool is built (its band, pattern or links).
    virtual void ExtraSetup(const Wave_Data& waveData, eng::Node* waveParent) {
        (void)waveData;
        (void)waveParent;
    }
    // One drop of the kind, every spawnRate seconds while dropping.
    virtual void SpawnEnemy() = 0;

    void OnUpdate() override;  // the drop timer and the dropping time, while started

protected:
    // Revives the next free pool entry at pos and sends it falling along dir at moveDownSpeed; none,
    // and nothing dropped, when every entry is still in play (or the pool is empty).
    NormalEnemyBase* DropEnemy(eng::Vec3 pos, eng::Vec3 dir);
    // The pool's first enemy, whose size sets the band; none for an empty pool.
    NormalEnemyBase* FirstEnemy() const;
    // Sets up the wave's electric links, if it has them, with lines for 3/4 of the pool; else none.
    W_Ext_Electric* SetupElectric();
    // A line of electric between two dropped enemies that are both in play; none otherwise.
    static LineParExt* Link(W_Ext_Electric& electric, NormalEnemyBase* from, NormalEnemyBase* to);

private:
    // Makes one pool entry of the record under the wave, hidden and dead; none (logged) when its
    // template makes no normal enemy.
    NormalEnemyBase* CreatePooled(const EnemyCfR& record);
    // A free entry can be dropped: dead and hidden.
    static bool IsFree(const eng::Ref<NormalEnemyBase>& enemy);
    // The wave's electric extension, set up or not; none without one.
    W_Ext_Electric* Electric() const;
    // Lets go of every electric line still holding `end`, before that enemy is dropped again.
    void ReleaseLinks(NormalEnemyBase& end);
};

}  // namespace orbitwing
