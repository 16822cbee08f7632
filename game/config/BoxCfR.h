#pragma once
// A reward box: pictures, the weighted rewards it can hold, rewards per opening and its prices.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/RewardType.h"

namespace orbitwing {

class BoxCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("img", img);
        r("cap", cap);
        r("main", main);
        r("rewardType", rewardType);
        r("rewardParam", rewardParam);
        r("rewardAmount", rewardAmount);
        r("rewardRatio", rewardRatio);
        r("rewardCount", rewardCount);
        r("crystal", crystal);
        r("ads", ads);
    }

    int Id() const { return id; }  // box id
    const std::string& Img() const { return img; }  // sprite of the closed box
    const std::string& Cap() const { return cap; }  // sprite of the lid
    const std::string& Main() const { return main; }  // sprite of the body
    int RewardCount() const { return rewardCount; }  // rewards drawn per opened box
    int Crystal() const { return crystal; }  // crystal price of one box
    int Ads() const { return ads; }  // adverts to watch for one box
    // Possible rewards.
    const std::vector<RewardType>& RewardTypeArr() const { return rewardTypeArr_.Get(rewardType, ConfigList::Enums<RewardType>); }
    // Their params.
    const std::vector<int>& RewardParamArr() const { return rewardParamArr_.Get(rewardParam, ConfigList::Ints); }
    // Their amounts.
    const std::vector<int>& RewardAmountArr() const { return rewardAmountArr_.Get(rewardAmount, ConfigList::Ints); }
    // Their draw weights.
    const std::vector<int>& RewardRatioArr() const { return rewardRatioArr_.Get(rewardRatio, ConfigList::Ints); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string img;
    std::string cap;
    std::string main;
    std::string rewardType;
    std::string rewardParam;
    std::string rewardAmount;
    std::string rewardRatio;
    int32_t rewardCount = 0;
    int32_t crystal = 0;
    int32_t ads = 0;

    // Parsed on first use; never filled from CSV.
    CachedList<RewardType> rewardTypeArr_;
    CachedList<int> rewardParamArr_;
    CachedList<int> rewardAmountArr_;
    CachedList<int> rewardRatioArr_;
};

}  // namespace orbitwing
