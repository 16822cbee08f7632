#pragma once
// The electric clear-out: the enemies fly in along their paths like a plain wave, but do not sway; once
// they have arrived (finishFollowTime), those still alive are chained in the order the wave lists them,
// one electric line between each neighbouring pair, and go idle. A line goes with either of its ends.
// The wave hears every enemy death in the battle only while it exists.
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/W_MoveTo.h"

namespace orbitwing {

class W_Electric_Connect : public W_MoveTo {
public:
    eng::Ref<W_Ext_Electric> electric;               // the links, when the wave lists the extension
    int32_t aliveCount = 0;                          // enemies less the deaths heard (any wave's)
    bool isWait = false;                             // the enemies have arrived and are chained
    std::vector<eng::Ref<NormalEnemyBase>> aliveEnemy;  // alive at arrival, in spawn order

    void ExtraSetup() override;  // the line pool (one per enemy), the count, the death listener
    void OnUpdate() override;    // counts to the arrival, then chains and idles the enemies
    void OnOver() override;      // stops listening, then destroys the enemies and the wave with its links
    void OnDestroy() override;   // stops listening however the wave goes (a battle left mid-wave)

private:
    void Connect();      // one line between each neighbouring pair of aliveEnemy
    void StopListening();

    eng::Subscription onDeath;
};

}  // namespace orbitwing
