#pragma once
// Changes to the stored player document before the game starts, as the headless runner's
// "--set path=value" asks: "gold=1200", "setting/isMusicOn=false", "login/lastLoginDate=2026-12-16T00:00:00+07:00".
// The value is read as JSON when it is JSON, otherwise taken as text, and must have the form of the
// member it replaces. With nothing stored yet, the new-player document of today is stored first.
#include <string>
#include <utility>
#include <vector>

namespace eng {
class IPrefsStore;
}

namespace orbitwing {

class ConfigTables;

class PlayerDataOverrides {
public:
    // Applies every (path, value) in order and stores the result under "DATA"; on the first bad path or
    // value nothing is stored and the returned text says what was wrong (empty when all went in).
    static std::string Apply(eng::IPrefsStore& prefs, const ConfigTables& tables,
                             const std::vector<std::pair<std::string, std::string>>& sets);
};

}  // namespace orbitwing
