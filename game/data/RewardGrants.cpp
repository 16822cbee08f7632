// The player's wallet behind GameUltis::GetReward, joined at start-up: each grantable reward kind goes
// to its data operation (and so is saved and announced like any other change).
#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"

namespace orbitwing {
namespace {

const bool kJoined =
    GameUltis::SetRewardGrant(RewardType::GOLD, [](int, int amount) { DataAPIController::ins().UpdateGold(amount); }) &&
    GameUltis::SetRewardGrant(RewardType::CRYSTAL,
                              [](int, int amount) { DataAPIController::ins().UpdateCrystal(amount); }) &&
    GameUltis::SetRewardGrant(RewardType::BOOSTER,
                              [](int id, int amount) { DataAPIController::ins().AddBooster(id, amount); }) &&
    GameUltis::SetRewardGrant(RewardType::CARD,
                              [](int id, int amount) { DataAPIController::ins().AddRobotCard(id, amount); }) &&
    GameUltis::SetRewardGrant(RewardType::BOX, [](int id, int amount) { DataAPIController::ins().AddBox(id, amount); });

}  // namespace
}  // namespace orbitwing
