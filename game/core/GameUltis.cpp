#include "game/core/GameUltis.h"

#include <map>

#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"

namespace orbitwing {

namespace {

// Wave kinds by number; filled by static initialisers, so never reset between runs.
std::map<int, GameUltis::WaveFactory>& WaveKinds() {
    static std::map<int, GameUltis::WaveFactory> kinds;
    return kinds;
}

}  // namespace

bool GameUltis::GetReward(RewardType rewardType, int extraParam, int amount) {
    DataAPIController& data = DataAPIController::ins();
    switch (rewardType) {
        case RewardType::GOLD: data.UpdateGold(amount); return true;
        case RewardType::CRYSTAL: data.UpdateCrystal(amount); return true;
        case RewardType::BOOSTER: data.AddBooster(extraParam, amount); return true;
        case RewardType::CARD: data.AddRobotCard(extraParam, amount); return true;
        case RewardType::BOX: data.AddBox(extraParam, amount); return true;
        case RewardType::NONE:
        case RewardType::NO_ADS: break;
    }
    return false;
}

std::string GameUltis::GetSpriteName(RewardType rewardType, int extraParam) {
    const ConfigManager& config = ConfigManager::ins();
    switch (rewardType) {
        case RewardType::GOLD: return "coin";
        case RewardType::CRYSTAL: return "crystal";
        case RewardType::BOOSTER: {
            const BoosterCfR* r = config.booster.Get(extraParam);
            return r ? r->Img() : std::string();
        }
        case RewardType::CARD: {
            const RobotCfR* r = config.robot.Get(extraParam);
            return r ? r->CardImg() : std::string();
        }
        case RewardType::BOX: {
            const BoxCfR* r = config.box.Get(extraParam);
            return r ? r->Img() : std::string();
        }
        case RewardType::NO_ADS: return "noAds";
        case RewardType::NONE: break;
    }
    return {};
}

eng::Color GameUltis::GetTheme(IAPTheme theme) {
    switch (theme) {
        case IAPTheme::RED: return {1, 50.0f / 255.0f, 0, 0};
        case IAPTheme::BLUE: return {0, 50.0f / 255.0f, 1, 0};
        case IAPTheme::PURPLE: return {1, 0, 1, 0};
        case IAPTheme::SKY: return {0, 1, 1, 0};
        case IAPTheme::NONE: break;
    }
    return {1, 1, 1, 0};
}

Wave* GameUltis::AddWaveToGO(eng::Node& target, WaveType waveType) {
    auto& kinds = WaveKinds();
    auto it = kinds.find(static_cast<int>(waveType));
    return it == kinds.end() ? nullptr : it->second(target);
}

bool GameUltis::AddWaveKind(WaveType waveType, WaveFactory factory) {
    WaveKinds()[static_cast<int>(waveType)] = std::move(factory);
    return true;
}

void GameUltis::RemoveWaveKind(WaveType waveType) { WaveKinds().erase(static_cast<int>(waveType)); }

}  // namespace orbitwing
