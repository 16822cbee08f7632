/*
 * Reads numbers by first checking the whole text against a small grammar and only then converting
 * it, so a number with trailing characters is rejected rather than cut short. ParseInt and
 * ParseFloat both lean on DigitRun for this. Neither accepts spaces, so a padded cell has to go
 * through Trim first.
 */
#include "game/config/ConfigNumber.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Plain comparison, independent of the locale and valid for negative char values too.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits starting at pos.
size_t DigitRun(std::string_view text, size_t pos) {
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - pos;
}

}  // namespace

std::string_view ConfigNumber::Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.substr(begin, end - begin);
}

std::optional<int64_t> ConfigNumber::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t digitsFrom = text[0] == '-' ? 1 : 0;
    // The second test rejects a lone "-", whose digit run of 0 matches the 0 characters left.
    if (DigitRun(text, digitsFrom) != text.size() - digitsFrom || digitsFrom == text.size()) return std::nullopt;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits beyond the int64 range pass the grammar and are rejected here.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ConfigNumber::ParseFloat(std::string_view text) {
    // Check the grammar first: the stream below would accept prefixes such as "1.5x".
    size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') ++pos;
    size_t whole = DigitRun(text, pos);
    pos += whole;
    size_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        fraction = DigitRun(text, pos);
        pos += fraction;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (whole == 0 && fraction == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        size_t exponent = DigitRun(text, pos);
        if (exponent == 0) return std::nullopt;
        pos += exponent;
    }
    if (pos != text.size()) return std::nullopt;

    // The classic locale keeps '.' as the decimal point whatever the process locale is.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    // A value too large for a double, such as "1e999", fails here.
    if (stream.fail()) return std::nullopt;
    return value;
}
