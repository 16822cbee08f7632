/*
 * Looks up what to do for a reward or wave kind among functions that other modules join at
 * start-up. Reward functions sit in two arrays indexed by the kind's number, wave factories in a
 * map keyed by it. A join has to come before the lookup that needs it; until then the lookup
 * answers false, an empty name or null.
 */
#include "game/core/GameUltis.h"

#include <array>
#include <map>

namespace orbitwing {

namespace {

// Wave kinds by number; filled by static initialisers, so never reset between runs.
std::map<int, GameUltis::WaveFactory>& WaveKinds() {
    // Built on the first call, so a static initialiser in another source file can join a kind
    // whatever order the files start in.
    static std::map<int, GameUltis::WaveFactory> kinds;
    return kinds;
}

// One slot per reward kind, NONE to NO_ADS; filled by static initialisers of later modules.
constexpr int kRewardKinds = static_cast<int>(RewardType::NO_ADS) + 1;
// Null pointers set at constant initialisation, before the joining initialisers run, so no join is
// overwritten.
std::array<GameUltis::RewardGrant, kRewardKinds> rewardGrants{};
std::array<GameUltis::RewardSprite, kRewardKinds> rewardSprites{};

// The slot of a reward kind, none for a number outside the enumeration.
template <class Fn>
Fn* Slot(std::array<Fn, kRewardKinds>& slots, RewardType rewardType) {
    int kind = static_cast<int>(rewardType);
    // Both ends are checked before the cast, since a negative kind would become a huge index.
    return kind >= 0 && kind < kRewardKinds ? &slots[static_cast<size_t>(kind)] : nullptr;
}

}  // namespace

bool GameUltis::GetReward(RewardType rewardType, int extraParam, int amount) {
    RewardGrant* grant = Slot(rewardGrants, rewardType);
    // Null slot: number outside the enumeration. Null content: nothing joined for that kind.
    if (grant == nullptr || *grant == nullptr) return false;
    (*grant)(extraParam, amount);
    return true;
}

std::string GameUltis::GetSpriteName(RewardType rewardType, int extraParam) {
    // Fixed names are answered first, so a sprite lookup joined for these three kinds is not
    // called.
    switch (rewardType) {
        case RewardType::GOLD: return "coin";
        case RewardType::CRYSTAL: return "crystal";
        case RewardType::NO_ADS: return "noAds";
        default: break;
    }
    RewardSprite* sprite = Slot(rewardSprites, rewardType);
    return sprite != nullptr && *sprite != nullptr ? (*sprite)(extraParam) : std::string();
}

eng::Color GameUltis::GetTheme(IAPTheme theme) {
    switch (theme) {
        case IAPTheme::RED: return {1, 50.0f / 255.0f, 0, 0};
        case IAPTheme::BLUE: return {0, 50.0f / 255.0f, 1, 0};
        case IAPTheme::PURPLE: return {1, 0, 1, 0};
        case IAPTheme::SKY: return {0, 1, 1, 0};
        case IAPTheme::NONE: break;
    }
    // White, for NONE and for numbers outside the enumeration.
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

bool GameUltis::HasWaveKind(WaveType waveType) { return WaveKinds().count(static_cast<int>(waveType)) > 0; }

bool GameUltis::SetRewardGrant(RewardType rewardType, RewardGrant grant) {
    if (RewardGrant* slot = Slot(rewardGrants, rewardType)) *slot = grant;
    return true;
}

bool GameUltis::SetRewardSprite(RewardType rewardType, RewardSprite sprite) {
    if (RewardSprite* slot = Slot(rewardSprites, rewardType)) *slot = sprite;
    return true;
}

}  // namespace orbitwing
