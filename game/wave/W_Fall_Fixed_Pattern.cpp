/*
 * Drops a row of enemies at each beat, taking the columns in rotation, and joins neighbours with
 * electric lines when the wave has them.
 */
#include "game/wave/W_Fall_Fixed_Pattern.h"

#include "game/core/GameUltis.h"

namespace orbitwing {

namespace {

const bool kFallFixedPatternJoined = GameUltis::RegisterWaveKind<W_Fall_Fixed_Pattern>(WaveType::FALL_FIXED_PATTERN);

constexpr float kRowEvery = 1.5f;  // seconds between rows

}  // namespace

void W_Fall_Fixed_Pattern::ExtraSetup(const Wave_Data& /*waveData*/, eng::Node* /*waveParent*/) {
    (void)kFallFixedPatternJoined;
    spawnRate = kRowEvery;
    patterX = {0, 0.5f, 1};
    patternIndex = 0;
    // A negative count would turn into a huge size in the cast.
    newAddedEnemies.reserve(static_cast<size_t>(enemiesPerPattern > 0 ? enemiesPerPattern : 0));
    electric = SetupElectric();
    topPos.y -= moveDownSpeed;
}

void W_Fall_Fixed_Pattern::SpawnEnemy() {
    newAddedEnemies.clear();
    const int columns = static_cast<int>(patterX.size());
    for (int i = 0; i < enemiesPerPattern && columns > 0; ++i) {
        const float x = startX + lengthX * patterX[static_cast<size_t>(patternIndex)];
        patternIndex = (patternIndex + 1) % columns;
        // A skipped drop still takes its place as null, so Link refuses both pairs around it: with
        // the middle one missing, the outer two stay unjoined.
        newAddedEnemies.emplace_back(DropEnemy({x, topPos.y, 0}, kStraightDown));
    }
    if (!electric) return;
    for (size_t i = 0; i + 1 < newAddedEnemies.size(); ++i)
        Link(*electric, newAddedEnemies[i].get(), newAddedEnemies[i + 1].get());
}

}  // namespace orbitwing
