#pragma once
// Reading of list columns: integers separated by ";" in a text cell ("5;10").
// Blank entries are skipped, so a blank cell is an empty list. A malformed entry reads as 0, keeping
// parallel lists aligned, and is logged; the content check reports such cells before they ship.
#include <string_view>
#include <vector>

namespace orbitwing {

class ConfigList {
public:
    static std::vector<int> Ints(std::string_view text);
    // Each entry divided by 100: "150;200" gives {1.5, 2.0}.
    static std::vector<float> Percents(std::string_view text);
    // Entries read as values of an enumeration (RewardType, CurrencyType, ...).
    template <class E>
    static std::vector<E> Enums(std::string_view text) {
        std::vector<E> out;
        for (int value : Ints(text)) out.push_back(static_cast<E>(value));
        return out;
    }
    // True when every non-blank entry is an integer.
    static bool IsValid(std::string_view text);
};

}  // namespace orbitwing
