#pragma once
// The support robot of a ship: pictures, damage bonus and the cards each next level costs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"

namespace orbitwing {

class RobotCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("img", img);
        r("cardImg", cardImg);
        r("bonusDmg", bonusDmg);
        r("bonusPerLv", bonusPerLv);
        r("maxLv", maxLv);
        r("require", require);
    }

    int Id() const { return id; }  // id of the ship the robot belongs to
    const std::string& Img() const { return img; }  // robot sprite
    const std::string& CardImg() const { return cardImg; }  // sprite of its card
    int BonusDmg() const { return bonusDmg; }  // percent of the ship's damage added at robot level 1
    int BonusPerLv() const { return bonusPerLv; }  // percent added per robot level above 1
    int MaxLv() const { return maxLv; }  // highest level as authored; the length of Require is what counts
    // Cards for the next level, indexed by the current level.
    const std::vector<int>& Require() const { return requireArr_.Get(require, ConfigList::Ints); }
    // Fraction of the base damage added at a robot level (0 below level 1).
    float BonusRatio(int robotLevel) const { return robotLevel < 1 ? 0.0f : static_cast<float>(bonusDmg + bonusPerLv * (robotLevel - 1)) / 100.0f; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string img;
    std::string cardImg;
    int32_t bonusDmg = 0;
    int32_t bonusPerLv = 0;
    int32_t maxLv = 0;
    std::string require;

    // Parsed on first use; never filled from CSV.
    CachedList<int> requireArr_;
};

}  // namespace orbitwing
