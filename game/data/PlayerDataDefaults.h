#pragma once
// The new-player document, and the entries an older document lacks for table rows added since it was
// saved (a new ship, booster, box or achievement gets the entry a new player would have).
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/PlayerData.h"

namespace orbitwing {

class ConfigTables;

class PlayerDataDefaults {
public:
    // 500 gold, level 1, one entry per ship (1 to 3 owned), booster, box and achievement row, the login
    // calendar at day 0 as of `today`, music and sound on, the device language if the game has it.
    static PlayerData NewPlayer(const ConfigTables& tables, const eng::LocalDateTime& today, int deviceLanguage);
    // Adds the missing entries to `ships`, `boosters`, `boxes` and `allMissions` at the end of each, in
    // table order, leaving every existing entry as it is. Returns their paths ("ships/K_8").
    static std::vector<std::string> AddMissingEntries(PlayerData& data, const ConfigTables& tables);
    // The entry of a ship a new player has: levels 1, owned when the id is 1, 2 or 3.
    static ShipData NewShip(int id);
};

}  // namespace orbitwing
