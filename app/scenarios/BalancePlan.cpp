/*
 * Checks the run's options and the levels' data before anything is flown. Faults come back as text
 * for the caller to show, with an empty string meaning success, and parsed values go to the out
 * parameters. The level check follows each level record to its waves and each wave to its template
 * file.
 */
#include "app/scenarios/BalancePlan.h"

#include <optional>

#include "engine/base/Text.h"
#include "game/config/ConfigTables.h"
#include "game/core/GameUltis.h"
#include "game/wave/path/Wave_Data.h"

namespace orbitwing {

std::string BalancePlan::ParseLevels(const std::string& text, int count, std::vector<int>& out) {
    if (text.empty()) {
        for (int l = 1; l <= count; ++l) out.push_back(l);
        return {};
    }
    size_t from = 0;
    // The test includes the end of the text, so a trailing comma still has its empty last item
    // examined; after the last item, from is one past the end and the loop stops.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(from, comma - from);
        const size_t dash = item.find('-');
        // Without a dash the first part is the whole item, so "3" becomes the range 3 to 3.
        auto first = eng::text::ParseInt64(item.substr(0, dash));
        auto last = dash == std::string::npos ? first : eng::text::ParseInt64(item.substr(dash + 1));
        if (!first || !last || *first < 1 || *last > count || *first > *last)
            return "--levels wants levels from 1 to " + std::to_string(count) + " as A-B or A,B,C, got '" + item + "'";
        // Levels are appended in the order written and repeats are kept: "4,1-2,1" gives 4, 1, 2,
        // 1. Items before a faulty one have already been added when the fault is returned.
        for (int64_t l = *first; l <= *last; ++l) out.push_back(static_cast<int>(l));
        from = comma + 1;
    }
    return {};
}

std::string BalancePlan::WhyNotBuilt(const ConfigTables& tables, int level) {
    const LevelCfR* record = tables.level.Get(level);
    if (!record) return "not in the level table";
    std::string why;
    // Goes on after a problem, so the reason names each wave that stands in the way, not just the
    // first.
    for (int id : record->WaveIds()) {
        const WaveCfR* wave = tables.wave.Get(id);
        std::string problem;
        if (!wave) {
            problem = "wave " + std::to_string(id) + " is not in the wave table";
        } else {
            std::string error;
            const std::optional<Wave_Data> data = Wave_Data::Load(wave->TemplateName(), error);
            if (!data) problem = wave->TemplateName() + " does not load";
            else if (!GameUltis::HasWaveKind(data->type))
                problem = wave->TemplateName() + " (kind " + std::to_string(static_cast<int>(data->type)) + ")";
        }
        if (!problem.empty()) why += (why.empty() ? "" : ", ") + problem;
    }
    return why.empty() ? why : "waves that do not play yet: " + why;
}

std::string BalancePlan::ParseTries(const std::string& text, int& out) {
    // Set before parsing, so the caller has 1 on a fault too.
    out = 1;
    if (text.empty()) return {};
    const auto n = eng::text::ParseInt64(text);
    if (!n || *n < 1 || *n > 10) return "--tries takes a whole number of battles from 1 to 10, got " + text;
    out = static_cast<int>(*n);
    return {};
}

}  // namespace orbitwing
