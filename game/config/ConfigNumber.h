#pragma once
// Strict, locale-free reading of the numbers in configuration cells and list entries.
// A cell either is a number of the column's kind or it is rejected; nothing is read half-way.
#include <cstdint>
#include <optional>
#include <string_view>

class ConfigNumber {
public:
    // Drops leading and trailing spaces (tabs and line ends are already gone from cells).
    static std::string_view Trim(std::string_view text);
    // An optional '-' and decimal digits, within int64; none for anything else.
    static std::optional<int64_t> ParseInt(std::string_view text);
    // An integer or decimal number with an optional exponent ("1.5", "-2", ".5", "1e3"); none otherwise.
    static std::optional<double> ParseFloat(std::string_view text);
};
