#pragma once
// Rate of fire and damage scale of one ship at each in-battle weapon level.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"

namespace orbitwing {

class ShipUpgradeInforCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("rof", rof);
        r("dmgScale", dmgScale);
    }

    int Id() const { return id; }  // ship id
    // Seconds x 100 between shots per weapon level, as authored.
    const std::string& Rof() const { return rof; }
    // Percent damage scale per weapon level, as authored.
    const std::string& DmgScale() const { return dmgScale; }
    // Seconds between shots per weapon level.
    const std::vector<float>& RofArr() const { return rofArr_.Get(rof, ConfigList::Percents); }
    // Damage scale per weapon level.
    const std::vector<float>& DmgScaleArr() const { return dmgScaleArr_.Get(dmgScale, ConfigList::Percents); }
    // Entry clamp(level, 1, count) - 1; 0 if empty.
    float RofAtLevel(int level) const { return AtLevel(RofArr(), level); }
    // Entry clamp(level, 1, count) - 1; 0 if empty.
    float DmgScaleAtLevel(int level) const { return AtLevel(DmgScaleArr(), level); }

private:
    // The entry of a per-level list for a weapon level, clamped into the list.
    static float AtLevel(const std::vector<float>& values, int level) {
        if (values.empty()) return 0.0f;
        return values[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(values.size())) - 1)];
    }

    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string rof;
    std::string dmgScale;

    // Parsed on first use; never filled from CSV.
    CachedList<float> rofArr_;
    CachedList<float> dmgScaleArr_;
};

}  // namespace orbitwing
