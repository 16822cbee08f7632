#include "game/core/GameConstant.h"

#include "game/core/GameGlobalParam.h"

namespace orbitwing {

float GameConstant::GetModelHPScale() {
    switch (GameGlobalParam::DIFFICULTY) {
        case GameDifficulty::HARD: return 0.5f;
        case GameDifficulty::NIGHTMARE: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace orbitwing
