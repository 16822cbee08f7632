/*
 * Drops one enemy per beat, reshuffling the columns after each full pass, and links each drop to
 * the one before it when the wave has electric lines.
 */
#include "game/wave/W_Fall_Random_Pattern.h"

#include "game/core/GameUltis.h"
#include "game/core/IListExtensions.h"

namespace orbitwing {

namespace {

const bool kFallRandomPatternJoined = GameUltis::RegisterWaveKind<W_Fall_Random_Pattern>(WaveType::FALL_RANDOM_PATTERN);

}  // namespace

void W_Fall_Random_Pattern::ExtraSetup(const Wave_Data& /*waveData*/, eng::Node* /*waveParent*/) {
    (void)kFallRandomPatternJoined;
    patternX = {0, 0.25f, 0.5f, 0.75f, 1};
    curPatternIndex = 0;
    electric = SetupElectric();
    topPos.y += moveDownSpeed;
}

void W_Fall_Random_Pattern::SpawnEnemy() {
    if (patternX.empty()) return;
    previousEnemy = curEnemy;
    const float x = startX + lengthX * patternX[static_cast<size_t>(curPatternIndex)];
    NormalEnemyBase* dropped = DropEnemy({x, topPos.y, 0}, kStraightDown);
    ++curPatternIndex;
    if (curPatternIndex >= static_cast<int>(patternX.size())) {
        curPatternIndex = 0;
        // The shuffle can put the column just used first again.
        IListExtensions::Shuffle(patternX);
    }
    // A skipped drop is stored as null, so the next enemy gets no line and a new chain starts
    // there.
    curEnemy = dropped;
    if (!electric || dropped == nullptr) return;
    dropped->extraDownKill = dropped->height + moveDownSpeed;
    Link(*electric, previousEnemy.get(), curEnemy.get());
}

}  // namespace orbitwing
