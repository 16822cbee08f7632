/*
 * Parses and formats numbers and handles UTF-8 text without depending on the process locale.
 * Real-number parsing first scans the syntax into a mantissa and a power of ten, then computes the
 * value directly when one exact operation suffices, and otherwise hands the text to a
 * classic-locale stream. The float and fixed formatters share one step that yields rounded decimal
 * digits, and then place the point themselves. Upper-casing decodes, maps and re-encodes one code
 * point at a time. Parsers report bad input as an empty optional, and no state is kept between
 * calls.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace eng::text {
namespace {

// Listing the ASCII characters avoids isspace, whose answer follows the locale and which must not
// be given a negative char.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    // from_chars takes '-' but not '+'; "+-5" must still fail.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Overflow shows up in ec and trailing text in ptr, so "12a", " 12" and a number too large for
    // Int are all refused rather than cut short.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The pieces of a syntactically valid decimal number.
struct DecimalText {
    bool negative = false;
    uint64_t mantissa = 0;     // the significant digits, when they fit
    bool mantissaExact = true; // false once a non-zero digit past the 19th had to be dropped
    int64_t exponent10 = 0;    // value = mantissa * 10^exponent10
};

// Accepts an optional sign, digits with an optional point, and an optional exponent, and must
// consume the whole text. "5." and ".5" pass; "." and "1e" do not. "12.50" becomes mantissa 1250
// with exponent10 -2.
std::optional<DecimalText> ScanDecimal(std::string_view text) {
    DecimalText d;
    size_t i = 0, n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    int significant = 0, digitsSeen = 0;
    auto takeDigit = [&](char c, bool afterPoint) {
        ++digitsSeen;
        // Leading zeros do not use up the 19 digits, but those after the point still move the
        // exponent: "0.05" ends as 5 * 10^-2.
        if (significant == 0 && c == '0') {
            if (afterPoint) --d.exponent10;
            return;
        }
        // Any 19 digits fit in 64 unsigned bits, while 20 might not.
        if (significant < 19) {
            d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++significant;
            if (afterPoint) --d.exponent10;
        } else {
            // Dropping a zero loses nothing. A dropped digit before the point still raises the
            // exponent, so "12345678901234567890" stays exact as 1234567890123456789 * 10^1.
            if (c != '0') d.mantissaExact = false;
            if (!afterPoint) ++d.exponent10;
        }
    };
    while (i < n && IsDigit(text[i])) takeDigit(text[i++], false);
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) takeDigit(text[i++], true);
    }
    if (digitsSeen == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (i == n || !IsDigit(text[i])) return std::nullopt;
        int64_t e = 0;
        while (i < n && IsDigit(text[i])) {
            // Digits past the cap are still consumed, so a very long exponent neither overflows e
            // nor counts as a syntax error.
            if (e < 1000000) e = e * 10 + (text[i] - '0');  // far beyond any finite double either way
            ++i;
        }
        d.exponent10 += expNegative ? -e : e;
    }
    if (i != n) return std::nullopt;
    return d;
}

// Parses already validated text with the classic locale: correctly rounded, immune to setlocale().
template <typename Real>
std::optional<Real> ParseClassic(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    Real value{};
    in >> value;
    // The stream must end exactly where the number does; an out-of-range value sets fail and so
    // gives none.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Exact powers of ten up to the largest each type holds without rounding.
template <typename Real>
Real ExactPow10(int e) {
    // Each step stays exact only while the power fits the type's significand, which holds up to
    // 10^10 for float and 10^22 for double. Callers must keep e within that.
    Real p = 1;
    for (int k = 0; k < e; ++k) p *= 10;
    return p;
}

template <typename Real, uint64_t MaxExactMantissa, int MaxExactPow10>
std::optional<Real> ParseReal(std::string_view text) {
    auto d = ScanDecimal(text);
    if (!d) return std::nullopt;
    // Zero is settled first, so "-0" keeps its sign and "0e999999" does not depend on the exponent
    // limits below.
    if (d->mantissa == 0 && d->mantissaExact) return d->negative ? -Real(0) : Real(0);
    // One multiplication or division of two exact values rounds correctly (the classic fast path).
    if (d->mantissaExact && d->mantissa <= MaxExactMantissa && d->exponent10 >= -MaxExactPow10 &&
        d->exponent10 <= MaxExactPow10) {
        Real m = static_cast<Real>(d->mantissa);
        // Negative exponents divide because 10^-1 has no exact binary form: "0.1" is computed as 1
        // / 10, with a single rounding.
        Real v = d->exponent10 >= 0 ? m * ExactPow10<Real>(static_cast<int>(d->exponent10))
                                    : m / ExactPow10<Real>(static_cast<int>(-d->exponent10));
        return d->negative ? -v : v;
    }
    return ParseClassic<Real>(text);
}

// Decimal digits of a finite non-zero value, rounded to `count` significant digits, with the power of ten
// of the first one. Only the digits of snprintf's output are read, so its radix character does not matter.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// For 1234.5 and count 3, snprintf writes "1.23e+03", giving digits "123" and exponent 3. The
// exponent is read after rounding, so 9.99 to two digits gives "10" and exponent 1. The count must
// be at least 1 and small enough for buf.
Digits SignificantDigits(double value, int count) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(value));
    Digits out;
    const char* p = buf;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (IsDigit(*p)) out.digits.push_back(*p);
    if (*p) out.exponent = std::atoi(p + 1);
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Simple upper-case mappings of Latin Extended-B (U+0180..U+024F), from the Unicode character database.
struct CasePair {
    uint16_t lower, upper;
};
// Rows must stay sorted by the lower member, because UpperCodePoint searches them by bisection.
// Several rows may share one upper form, as the title-case and lower-case digraphs do.
constexpr CasePair kLatinExtendedB[] = {
    {0x0180, 0x0243}, {0x0183, 0x0182}, {0x0185, 0x0184}, {0x0188, 0x0187}, {0x018C, 0x018B}, {0x0192, 0x0191},
    {0x0195, 0x01F6}, {0x0199, 0x0198}, {0x019A, 0x023D}, {0x019E, 0x0220}, {0x01A1, 0x01A0}, {0x01A3, 0x01A2},
    {0x01A5, 0x01A4}, {0x01A8, 0x01A7}, {0x01AD, 0x01AC}, {0x01B0, 0x01AF}, {0x01B4, 0x01B3}, {0x01B6, 0x01B5},
    {0x01B9, 0x01B8}, {0x01BD, 0x01BC}, {0x01BF, 0x01F7}, {0x01C5, 0x01C4}, {0x01C6, 0x01C4}, {0x01C8, 0x01C7},
    {0x01C9, 0x01C7}, {0x01CB, 0x01CA}, {0x01CC, 0x01CA}, {0x01CE, 0x01CD}, {0x01D0, 0x01CF}, {0x01D2, 0x01D1},
    {0x01D4, 0x01D3}, {0x01D6, 0x01D5}, {0x01D8, 0x01D7}, {0x01DA, 0x01D9}, {0x01DC, 0x01DB}, {0x01DD, 0x018E},
    {0x01DF, 0x01DE}, {0x01E1, 0x01E0}, {0x01E3, 0x01E2}, {0x01E5, 0x01E4}, {0x01E7, 0x01E6}, {0x01E9, 0x01E8},
    {0x01EB, 0x01EA}, {0x01ED, 0x01EC}, {0x01EF, 0x01EE}, {0x01F2, 0x01F1}, {0x01F3, 0x01F1}, {0x01F5, 0x01F4},
    {0x01F9, 0x01F8}, {0x01FB, 0x01FA}, {0x01FD, 0x01FC}, {0x01FF, 0x01FE}, {0x0201, 0x0200}, {0x0203, 0x0202},
    {0x0205, 0x0204}, {0x0207, 0x0206}, {0x0209, 0x0208}, {0x020B, 0x020A}, {0x020D, 0x020C}, {0x020F, 0x020E},
    {0x0211, 0x0210}, {0x0213, 0x0212}, {0x0215, 0x0214}, {0x0217, 0x0216}, {0x0219, 0x0218}, {0x021B, 0x021A},
    {0x021D, 0x021C}, {0x021F, 0x021E}, {0x0223, 0x0222}, {0x0225, 0x0224}, {0x0227, 0x0226}, {0x0229, 0x0228},
    {0x022B, 0x022A}, {0x022D, 0x022C}, {0x022F, 0x022E}, {0x0231, 0x0230}, {0x0233, 0x0232}, {0x023C, 0x023B},
    {0x023F, 0x2C7E}, {0x0240, 0x2C7F}, {0x0242, 0x0241}, {0x0247, 0x0246}, {0x0249, 0x0248}, {0x024B, 0x024A},
    {0x024D, 0x024C}, {0x024F, 0x024E},
};

// Maps one code point to one code point, so U+00DF, whose capital form is two letters, stays as it
// is. Letters outside the ranges below, such as Greek and Cyrillic, also come back unchanged.
char32_t UpperCodePoint(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // U+00F7 is the division sign
    // The capital of U+00FF lies in the next block, so the fixed distance of 0x20 does not apply.
    if (c == 0xFF) return 0x178;
    if (c <= 0x17F) {  // Latin Extended-A: mostly upper/lower pairs, the lower one second
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        // Unpaired letters at U+0138, U+0149 and U+0178 shift the pairs, so the lower-case member
        // is odd in some runs and even in others: U+0105 maps to U+0104, but U+013A maps to
        // U+0139.
        bool oddIsLower = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        bool evenIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if ((oddIsLower && (c & 1)) || (evenIsLower && !(c & 1))) return c - 1;
        return c;
    }
    if (c <= 0x24F) {
        auto it = std::lower_bound(std::begin(kLatinExtendedB), std::end(kLatinExtendedB), c,
                                   [](const CasePair& p, char32_t v) { return p.lower < v; });
        // lower_bound yields the first row not below c, which may belong to another letter, hence
        // the equality test.
        return it != std::end(kLatinExtendedB) && it->lower == c ? it->upper : c;
    }
    if (c >= 0x1E00 && c <= 0x1EFF) {  // Latin Extended Additional: pairs, with a gap at U+1E96..U+1E9F
        if (c == 0x1E9B) return 0x1E60;
        if ((c <= 0x1E95 || c >= 0x1EA0) && (c & 1)) return c - 1;
        return c;
    }
    return c;
}

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, or 0 when the bytes are malformed.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& out) {
    // Going through unsigned char keeps bytes from 0x80 up from becoming negative where char is
    // signed.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    // The high bits of the first byte tell the length; a stray continuation byte, 0x80..0xBF,
    // matches no pattern and gives 0.
    size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return 0;
    // Masks off the length bits, then each following byte adds six bits: C4 91 gives 0x04, then
    // 0x04 << 6 | 0x11 = U+0111.
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past U+10FFFF. C0 80, for instance, decodes to
    // 0, which is below the two-byte minimum of 0x80.
    if (c < kMinForLength[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return len;
}

// Expects a valid code point, as no check is made here. U+0110 is written as C4 90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// The result has one piece more than there are separators, and empty pieces are kept: "a,,b" gives
// three, "a," gives two, and empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

// The limits are the range of consecutive integers a float holds exactly, up to 2^24, and its
// largest exact power of ten; ParseDouble passes the same pair for double.
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float, (1u << 24), 10>(text); }
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double, (uint64_t{1} << 53), 22>(text);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every start without advancing, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    // Searching resumes after the match in the source, so inserted text is not scanned again:
    // replacing "aa" with "a" in "aaa" gives "aa".
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first, because otherwise the subtraction would wrap and substr would
    // throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ToUpperUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t len = DecodeUtf8(text, i, c);
        if (len == 0) {
            // A malformed byte is copied as it is and decoding resumes at the next one, so bad
            // input passes through without losing the text after it.
            out.push_back(text[i++]);
            continue;
        }
        AppendUtf8(out, UpperCodePoint(c));
        i += len;
    }
    return out;
}

std::string FormatGrouped(int64_t value) {
    // Negating as unsigned also covers the smallest int64_t, whose magnitude has no signed
    // counterpart.
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets a comma where six remain and where three
        // remain, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Writes up to seven significant digits without trailing zeros. Both zeros give "0".
std::string FormatFloatDefault(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    Digits d = SignificantDigits(value, 7);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // Exponents -4 to 6 are written plainly, so 0.0001 stays "0.0001" while 0.00001 becomes
    // "1E-05" and ten million "1E+07".
    if (d.exponent > -5 && d.exponent < 7) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else {
            int whole = d.exponent + 1;
            // With the zeros stripped, 1200 has digits "12" and four whole places, so two zeros
            // are put back; 12.5 has "125" and two whole places, so the rest follows a point.
            out.append(d.digits, 0, static_cast<size_t>(std::min(whole, count)));
            if (whole > count) out.append(static_cast<size_t>(whole - count), '0');
            if (count > whole) out += "." + d.digits.substr(static_cast<size_t>(whole));
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (count > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
}

// Rounds halves away from zero, judged on the 15-digit decimal form rather than the binary value.
// 1.005 to two decimals gives "1.01", although the stored double lies slightly below 1.005.
// Negative decimals count as 0.
std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::max(decimals, 0);
    // Digits of the integer part followed by `decimals` fraction digits, as a plain digit string.
    std::string fixed;
    if (value != 0) {
        Digits d = SignificantDigits(value, 15);
        int kept = d.exponent + 1 + decimals;  // significant digits that stay visible
        // A negative count means even the first digit lies beyond the rounding position, so the
        // result is zero. At exactly 0 rounding can still produce a digit: 0.06 to one decimal
        // gives "0.1".
        if (kept >= 0) {
            std::string visible = d.digits.substr(0, static_cast<size_t>(std::min(kept, 15)));
            if (kept < 15 && d.digits[static_cast<size_t>(kept)] >= '5') {
                int k = static_cast<int>(visible.size()) - 1;
                for (; k >= 0 && visible[static_cast<size_t>(k)] == '9'; --k) visible[static_cast<size_t>(k)] = '0';
                if (k >= 0) {
                    ++visible[static_cast<size_t>(k)];
                } else {  // 9.95 to one decimal: a new leading digit
                    visible.insert(visible.begin(), '1');
                    ++kept;
                }
            }
            // Only 15 digits are known, so larger numbers are filled up with zeros to keep their
            // place value.
            if (kept > 15) visible.append(static_cast<size_t>(kept - 15), '0');
            fixed = visible;
        }
    }
    // Left-pad so there is at least one integer digit.
    if (static_cast<int>(fixed.size()) < decimals + 1)
        fixed.insert(0, static_cast<size_t>(decimals + 1) - fixed.size(), '0');
    // Keeps a negative value that rounds to nothing from showing a sign: -0.04 to one decimal is
    // "0.0".
    bool allZero = fixed.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !allZero ? "-" : "";
    size_t whole = fixed.size() - static_cast<size_t>(decimals);
    out.append(fixed, 0, whole);
    if (decimals > 0) out += "." + fixed.substr(whole);
    return out;
}

std::string Format2(int value) {
    // Widened first so that the smallest int can be negated. The sign is not counted in the width:
    // -5 gives "-05".
    int64_t v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, "0");
    return (v < 0 ? "-" : "") + digits;
}

double RoundHalfEven(double value, int digits) {
    // Doubles this large have no fractional part, so there is nothing to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    digits = std::clamp(digits, 0, 15);
    double scale = ExactPow10<double>(digits);
    double scaled = value * scale;
    double lower = std::floor(scaled);
    double fraction = scaled - lower;  // exact: |scaled| < 2^53 here or already integral
    double rounded = lower;
    // Working up from the floor treats both signs alike: 2.5 goes to 2, 3.5 to 4 and -2.5, whose
    // floor is the odd -3, to -2. A tie is judged after scaling, so 0.125 to two digits becomes
    // 12.5 and then 0.12.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) rounded = lower + 1;
    return rounded / scale;
}

}  // namespace eng::text
