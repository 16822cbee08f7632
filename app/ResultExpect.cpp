/*
 * Looks up a dotted path in a JSON result and compares the value found with the text of an
 * expectation, by number or by text depending on its type.
 */
#include "app/ResultExpect.h"

#include <cstdint>

#include "engine/base/Text.h"

namespace orbitwing {

const nlohmann::ordered_json* FindResultPath(const nlohmann::ordered_json& result, const std::string& path) {
    const nlohmann::ordered_json* at = &result;
    for (const std::string& part : eng::text::Split(path, '.')) {
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            // A list takes a part as its index, counted from 0; text that is no whole number, a
            // negative one or one past the end leads nowhere.
            auto index = eng::text::ParseInt64(part);
            if (!index || *index < 0 || static_cast<uint64_t>(*index) >= at->size()) return nullptr;
            at = &(*at)[static_cast<size_t>(*index)];
        } else {
            return nullptr;
        }
    }
    return at;
}

bool ResultValueMatches(const nlohmann::ordered_json& actual, const std::string& expected) {
    if (!actual.is_number()) return ResultValueText(actual) == expected;
    if (actual.is_number_integer()) {
        // Whole numbers compare as integers: a seed past 2^53 must not match its neighbours.
        if (auto whole = eng::text::ParseInt64(expected)) {
            // Unsigned values are compared as uint64_t after the sign check, since a negative
            // number would otherwise wrap and could match a huge one.
            if (actual.is_number_unsigned()) return *whole >= 0 && static_cast<uint64_t>(*whole) == actual.get<uint64_t>();
            return *whole == actual.get<int64_t>();
        }
    }
    auto number = eng::text::ParseDouble(expected);
    return number && *number == actual.get<double>();
}

std::string ResultValueText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace orbitwing
