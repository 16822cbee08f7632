/*
 * Turns a cell of ';'-separated integers into a vector, with one shared splitter that trims
 * entries and drops blank ones. Percents builds on Ints, while IsValid applies the same parsing
 * without logging or building a list.
 */
#include "game/config/ConfigList.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace orbitwing {

namespace {

// Calls visit(entry) for every non-blank entry, trimmed.
template <class Visit>
void ForEachEntry(std::string_view text, Visit visit) {
    for (const std::string& piece : eng::text::Split(text, ';')) {
        std::string entry = eng::text::Trim(piece);
        // The view handed to visit points into this loop's string, so a callback must not keep it.
        if (!entry.empty()) visit(entry);
    }
}

}  // namespace

std::vector<int> ConfigList::Ints(std::string_view text) {
    std::vector<int> out;
    ForEachEntry(text, [&](std::string_view entry) {
        auto value = eng::text::ParseInt(entry);
        if (!value)
            eng::Log::Warning("Config list '" + std::string(text) + "': entry '" + std::string(entry) +
                              "' is not an integer, read as 0");
        // "5;x;10" gives {5, 0, 10}, whereas "5;;10" gives {5, 10}.
        out.push_back(value.value_or(0));
    });
    return out;
}

std::vector<float> ConfigList::Percents(std::string_view text) {
    std::vector<float> out;
    for (int value : Ints(text)) out.push_back(static_cast<float>(value) / 100.0f);
    return out;
}

bool ConfigList::IsValid(std::string_view text) {
    bool valid = true;
    ForEachEntry(text, [&](std::string_view entry) {
        if (!eng::text::ParseInt(entry)) valid = false;
    });
    return valid;
}

}  // namespace orbitwing
