/*
 * Reads a wave's JSON file into a Wave_Data and rejects it at the first fault. Load goes from text
 * to JSON to fields, then passes the result to Check, so Check sees only data that was read
 * without problems. Each failure fills the error text and returns nothing; on success the error
 * text is left as it was.
 */
#include "game/wave/path/Wave_Data.h"

#include <set>

#include "engine/assets/AssetDb.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReader.h"

namespace orbitwing {

std::string Wave_Data::AssetPath(std::string_view waveTemplate) { return "Wave/" + std::string(waveTemplate); }

std::optional<Wave_Data> Wave_Data::Load(std::string_view waveTemplate, std::string& error) {
    const std::string path = AssetPath(waveTemplate);
    const std::string file = path + ".json";
    const std::optional<std::string> text = eng::AssetDb::Current().LoadText(file);
    if (!text) {
        error = file + ": no such wave file";
        return std::nullopt;
    }
    // The false argument turns exceptions off, so malformed text gives a discarded value that the
    // next test catches.
    const eng::Json j = eng::Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    // Without this test a missing type would leave the default CLEAR_OUT in place unnoticed.
    if (!j.contains("type")) {
        error = file + ": has no \"type\"";
        return std::nullopt;
    }
    Wave_Data data;
    const std::vector<std::string> problems = eng::JsonReader::Read(j, data);
    if (!problems.empty()) {
        error = file + ": " + problems.front();
        return std::nullopt;
    }
    if (std::string fault = Check(data); !fault.empty()) {
        error = file + ": " + fault;
        return std::nullopt;
    }
    // The name drops any folders: "a/b" gives "b", and a template without a slash is kept whole.
    const size_t slash = waveTemplate.find_last_of('/');
    data.name = std::string(slash == std::string_view::npos ? waveTemplate : waveTemplate.substr(slash + 1));
    return data;
}

std::string Wave_Data::Check(const Wave_Data& data) {
    // Every id is gathered before the followers are looked at, so the order of segments in the
    // file does not matter. A follower may name the same segment more than once.
    std::set<int> ids;
    for (const MP_Path_Data& p : data.paths)
        if (!ids.insert(p.id).second) return "path id " + std::to_string(p.id) + " is used twice";
    for (size_t i = 0; i < data.followers.size(); ++i) {
        const MP_Follower_Data& f = data.followers[i];
        const std::string who = "follower " + std::to_string(i);
        if (f.paths.size() != f.delays.size())
            return who + " has " + std::to_string(f.paths.size()) + " paths but " + std::to_string(f.delays.size()) +
                   " delays";
        for (int id : f.paths)
            if (ids.count(id) == 0) return who + " names path " + std::to_string(id) + ", which the wave does not have";
    }
    std::set<int> exts;
    for (W_Ext_Type e : data.exts) {
        // Tested before the duplicate check, whose message needs a name to print.
        if (W_Ext_TypeName(e).empty()) return "extension " + std::to_string(static_cast<int>(e)) + " is not a known kind";
        if (!exts.insert(static_cast<int>(e)).second) return "extension " + std::string(W_Ext_TypeName(e)) + " is listed twice";
    }
    return {};
}

}  // namespace orbitwing
