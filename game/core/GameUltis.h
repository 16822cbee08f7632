#pragma once
// Shared game routines: granting a reward triple (type, param, amount) to the player, the sprite that
// shows a reward, the colour of a shop theme, and the wave factory the level modes build waves with.
//
// The player's wallet, the tables that name reward pictures and the wave kinds all live in later
// modules, so each joins here from its own source file at start-up:
//   static const bool kJoined = GameUltis::RegisterWaveKind<W_ClearOut>(WaveType::CLEAR_OUT);
// (the data module joins the reward grants, the configuration the reward sprites).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Node.h"
#include "game/core/IAPTheme.h"
#include "game/core/RewardParam.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class Wave;
enum class WaveType : int;  // the wave module's kinds (game/wave/path/WaveType.h)

class GameUltis {
public:
    // Makes the wave behaviour of one kind on a scene object.
    using WaveFactory = std::function<Wave*(eng::Node& target)>;
    // Adds `amount` of one reward kind to the player (param names the booster, robot or box).
    using RewardGrant = void (*)(int extraParam, int amount);
    // The sprite name of one reward kind whose picture its table names; empty for an id with no record.
    using RewardSprite = std::string (*)(int extraParam);

    // Grants gold, crystals, boosters (of id param), robot cards (of robot param) or boxes (of id param)
    // through the data controller; true for those five kinds, false (nothing granted) for NONE, NO_ADS
    // and anything else (any kind whose grant has not joined).
    static bool GetReward(RewardType rewardType, int extraParam, int amount);
    // The name the sprite library shows a reward with: "coin", "crystal", the booster's, robot card's or
    // box's picture from its table, "noAds"; empty for none (also for an id with no record).
    static std::string GetSpriteName(RewardType rewardType, int extraParam);
    // A shop theme's colour, RGBA in 0..1, alpha always 0 (a tinted image keeps its own opacity).
    static eng::Color GetTheme(IAPTheme theme);
    // Attaches the wave behaviour of `waveType` to target and returns it; a kind that has not joined the
    // factory attaches nothing and gives none.
    static Wave* AddWaveToGO(eng::Node& target, WaveType waveType);

    // Joins a wave kind to the factory (replacing an earlier one of that kind); returns true.
    static bool AddWaveKind(WaveType waveType, WaveFactory factory);
    // Takes a kind out of the factory again.
    static void RemoveWaveKind(WaveType waveType);
    // Whether a kind has joined the factory (a wave of it plays).
    static bool HasWaveKind(WaveType waveType);
    // Shop offers, called when the player takes one: each grants the offer's contents, lists what it
    // granted and shows the list in the reward dialog. An offer that removes adverts sets the flag and
    // lists the adverts item last. An id with no record is logged and grants nothing.
    static void ProcessIAPGold(int id);     // GoldIAPCf: the gold, the bonus, no adverts
    static void ProcessIAPCrystal(int id);  // CrystalIAPCf: the crystals, the bonus, no adverts
    static void ProcessIAPPackage(int id);  // PackageIAPCf: every reward of the package, no adverts
    static void ProcessNoAds();             // 20000 gold, box 1 and no adverts
    // Shows a granted list (the reward dialog, set by the UI); without one the list is only logged.
    using RewardPresenter = std::function<void(const std::vector<RewardParam>& rewards)>;
    static void SetRewardPresenter(RewardPresenter presenter);
    // The reusable lists of the last gold or crystal offer and of the last package.
    static std::vector<RewardParam>& singleReward();
    static std::vector<RewardParam>& multiReward();
    // Joins wave component W (derived from Wave) under waveType.
    template <class W>
    static bool RegisterWaveKind(WaveType waveType) {
        return AddWaveKind(waveType, [](eng::Node& target) -> Wave* { return &target.AddComponent<W>(); });
    }

    // Joins the grant of a reward kind (replacing an earlier one); returns true. Filled by the data module.
    static bool SetRewardGrant(RewardType rewardType, RewardGrant grant);
    // Joins the sprite lookup of a reward kind (replacing an earlier one); returns true. Filled by the
    // configuration module; gold, crystals and no-adverts have fixed names.
    static bool SetRewardSprite(RewardType rewardType, RewardSprite sprite);
};

}  // namespace orbitwing
