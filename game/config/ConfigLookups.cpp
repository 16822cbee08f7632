// The lookups of lower modules that read the configuration tables, joined at start-up: the pictures
// of table-named rewards (GameUltis) and the level count that bounds the chosen level (GameGlobalParam).
#include <string>

#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/GameUltis.h"

namespace orbitwing {
namespace {

std::string BoosterSprite(int id) {
    const BoosterCfR* r = ConfigManager::ins().booster.Get(id);
    return r ? r->Img() : std::string();
}

std::string RobotCardSprite(int id) {
    const RobotCfR* r = ConfigManager::ins().robot.Get(id);
    return r ? r->CardImg() : std::string();
}

std::string BoxSprite(int id) {
    const BoxCfR* r = ConfigManager::ins().box.Get(id);
    return r ? r->Img() : std::string();
}

// 0 while no configuration is loaded, so only the lower bound applies then.
int LevelCount() {
    const ConfigManager* config = ConfigManager::instanceOrNull();
    return config ? config->level.LevelCount() : 0;
}

const bool kJoined = GameUltis::SetRewardSprite(RewardType::BOOSTER, &BoosterSprite) &&
                     GameUltis::SetRewardSprite(RewardType::CARD, &RobotCardSprite) &&
                     GameUltis::SetRewardSprite(RewardType::BOX, &BoxSprite) &&
                     GameGlobalParam::SetLevelCountSource(&LevelCount);

}  // namespace
}  // namespace orbitwing
