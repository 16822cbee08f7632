/*
 * Drops one enemy straight down at a random x, using the pool's first enemy to keep clear of the
 * edges.
 */
#include "game/wave/W_Fall_Random.h"

#include "game/core/GameConstant.h"
#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"

namespace orbitwing {

namespace {

const bool kFallRandomJoined = GameUltis::RegisterWaveKind<W_Fall_Random>(WaveType::FALL_RANDOM);

}  // namespace

void W_Fall_Random::SpawnEnemy() {
    (void)kFallRandomJoined;
    const NormalEnemyBase* first = FirstEnemy();
    if (first == nullptr) return;
    const QCameraExt& view = QCameraExt::ins();
    // A view from -3 to 3 and a width of 1 give x from -2 to 2.
    const float x = GameConstant::rnd.Range(view.Left() + first->width, view.Right() - first->width);
    DropEnemy({x, topPos.y, 0}, kStraightDown);
}

}  // namespace orbitwing
