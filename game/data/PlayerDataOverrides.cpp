/*
 * Edits the stored player document as JSON and writes it back in one go. Apply takes the stored
 * text, or a new player's when none is stored, replaces one member per pair in memory, then passes
 * the result through DataModel::FromText. The single write comes last, so each early return leaves
 * the store untouched.
 */
#include "game/data/PlayerDataOverrides.h"

#include "engine/app/Engine.h"
#include "engine/app/WallClock.h"
#include "engine/base/Text.h"
#include "engine/prefs/IPrefsStore.h"
#include "engine/reflect/Json.h"
#include "game/data/DataModel.h"
#include "game/data/PlayerDataDefaults.h"

namespace orbitwing {

namespace {

// Whether a value of JSON form `value` may replace one of form `old`.
bool SameForm(const eng::Json& old, const eng::Json& value) {
    // Signed, unsigned and decimal numbers have different type() values, so they are matched here
    // as one form; otherwise -5 could not replace 5.
    if (old.is_number()) return value.is_number();
    if (old.is_null()) return true;
    return old.type() == value.type();
}

const char* FormName(const eng::Json& j) {
    if (j.is_number()) return "a number";
    if (j.is_boolean()) return "true or false";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

}  // namespace

std::string PlayerDataOverrides::Apply(eng::IPrefsStore& prefs, const ConfigTables& tables,
                                       const std::vector<std::pair<std::string, std::string>>& sets) {
    PlayerData base = PlayerDataDefaults::NewPlayer(tables, eng::WallClock::Today(),
                                                    eng::Engine::Current().info().languageCode);
    std::optional<std::string> stored = prefs.GetString(DataModel::kDataKey);
    eng::Json doc = eng::Json::parse(stored ? *stored : DataModel::ToText(base), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "the stored player data cannot be read, so it cannot be --set";

    for (const auto& [path, text] : sets) {
        eng::Json* at = &doc;
        for (const std::string& step : eng::text::Split(path, '/')) {
            // Checked before the step below, because indexing a missing key with [] would insert
            // it instead of failing.
            if (!at->is_object() || !at->contains(step)) return "--set " + path + ": the player data has no " + path;
            at = &(*at)[step];
        }
        eng::Json value = eng::Json::parse(text, nullptr, false);
        // 1200 parses as a number, while a bare date does not parse and is kept as text; a text
        // member that should read 1200 needs the JSON quotes.
        if (value.is_discarded()) value = text;
        if (!SameForm(*at, value)) return "--set " + path + ": the value must be " + FormName(*at) + ", got " + text;
        *at = std::move(value);
    }

    std::string error;
    std::vector<std::string> warnings;
    if (!DataModel::FromText(doc.dump(), base, error, warnings)) return "--set: " + error;
    if (!warnings.empty()) return "--set: " + warnings.front();
    prefs.SetString(DataModel::kDataKey, DataModel::ToText(base));
    return {};
}

}  // namespace orbitwing
