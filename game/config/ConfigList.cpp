#include "game/config/ConfigList.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "game/config/ConfigNumber.h"

namespace {

// Calls visit(entry) for every non-blank entry, trimmed.
template <class Visit>
void ForEachEntry(std::string_view text, Visit visit) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = ConfigNumber::Trim(text.substr(start, end - start));
        if (!entry.empty()) visit(entry);
        start = end + 1;
    }
}

std::optional<int> ReadEntry(std::string_view entry) {
    auto value = ConfigNumber::ParseInt(entry);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::vector<int> ConfigList::Ints(std::string_view text) {
    std::vector<int> out;
    ForEachEntry(text, [&](std::string_view entry) {
        auto value = ReadEntry(entry);
        if (!value)
            eng::Log::Warning("Config list '" + std::string(text) + "': entry '" + std::string(entry) +
                              "' is not an integer, read as 0");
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
        if (!ReadEntry(entry)) valid = false;
    });
    return valid;
}
