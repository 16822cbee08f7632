/*
 * Builds the player document from the config tables, with one entry per table row under the key
 * DataTrigger::ToKey makes from the row's id. NewPlayer sets the login date and language, then
 * lets AddMissingEntries fill the four maps, so a new player and an older document topped up later
 * get their entries from the same code.
 */
#include "game/data/PlayerDataDefaults.h"

#include "game/config/ConfigTables.h"
#include "game/data/DataTrigger.h"

namespace orbitwing {

namespace {

// Adds the entry `make(id)` for every row of `rows` without one; records what it added.
template <class Rows, class T, class Make>
void AddMissing(const Rows& rows, eng::OrderedMap<T>& dict, const char* path, Make make,
                std::vector<std::string>& added) {
    for (const auto& row : rows) {
        std::string key = DataTrigger::ToKey(row.Id());
        // An existing entry keeps the player's progress, so a second run over the same tables adds
        // nothing.
        if (dict.Contains(key)) continue;
        dict.Set(key, make(row.Id()));
        added.push_back(std::string(path) + "/" + key);
    }
}

}  // namespace

ShipData PlayerDataDefaults::NewShip(int id) {
    ShipData ship;
    ship.id = id;
    ship.isUnlock = id >= 1 && id <= 3;
    return ship;
}

PlayerData PlayerDataDefaults::NewPlayer(const ConfigTables& tables, const eng::LocalDateTime& today,
                                         int deviceLanguage) {
    PlayerData data;
    data.login.lastLoginDate = today.LocalMidnight();
    // A device language other than VI, including one the game has no texts for, falls back to EN.
    data.setting.lang = deviceLanguage == static_cast<int>(SupportLang::VI) ? SupportLang::VI : SupportLang::EN;
    AddMissingEntries(data, tables);
    return data;
}

std::vector<std::string> PlayerDataDefaults::AddMissingEntries(PlayerData& data, const ConfigTables& tables) {
    std::vector<std::string> added;
    AddMissing(tables.ship.GetAllRecord(), data.ships, "ships", NewShip, added);
    AddMissing(tables.booster.GetAllRecord(), data.boosters, "boosters",
               [](int id) { return BoosterData{id, 0}; }, added);
    AddMissing(tables.box.GetAllRecord(), data.boxes, "boxes", [](int id) { return BoxData{id, 0, 0}; }, added);
    AddMissing(tables.allMission.GetAllRecord(), data.allMissions, "allMissions",
               [](int id) { return AllMissionData{id, 0, 0}; }, added);
    return added;
}

}  // namespace orbitwing
