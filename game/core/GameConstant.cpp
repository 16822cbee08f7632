#include "game/core/GameConstant.h"

#include "engine/app/StaticResets.h"

#include "game/core/GameGlobalParam.h"

namespace orbitwing {

float GameConstant::GetModelHPScale() {
    switch (GameGlobalParam::DIFFICULTY) {
        case GameDifficulty::HARD: return 0.5f;
        case GameDifficulty::NIGHTMARE: return 1.0f;
        default: return 0.0f;
    }
}

namespace {
// A new engine starts the gameplay stream from seed 1 until the run seeds it.
const bool kRegistered = eng::StaticResets::Add([] { GameConstant::rnd.Seed(1); });
}

}  // namespace orbitwing
