/*
 * Pins the exact results of the engine's text helpers: trimming, splitting, replacing,
 * upper-casing, and turning numbers into text and back. Parsers must accept the whole text or
 * return an empty optional, so the tables mix valid rows with near misses. Formatters are checked
 * to the last character, including at the limits of each type. The tests are independent of one
 * another, and the last one restores the process locale that it changes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Text.h"

namespace text = eng::text;

TEST(Text, TrimRemovesAsciiWhiteSpaceOnly) {
    EXPECT_EQ(text::Trim("  \t a b \r\n"), "a b");
    // Text made only of white space shrinks to an empty string.
    EXPECT_EQ(text::Trim(" \n "), "");
    EXPECT_EQ(text::Trim(""), "");
    EXPECT_EQ(text::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // no-break space is not trimmed
}

// The number of pieces is the number of separators plus one. "a;;b;" has three separators and
// gives four pieces, and empty text gives one empty piece, not an empty list.
TEST(Text, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(text::Split("1;2;3", ';'), (V{"1", "2", "3"}));
    EXPECT_EQ(text::Split("a;;b;", ';'), (V{"a", "", "b", ""}));
    EXPECT_EQ(text::Split(";", ';'), (V{"", ""}));
    EXPECT_EQ(text::Split("", ';'), (V{""}));
    EXPECT_EQ(text::Split("no separator", ';'), (V{"no separator"}));
}

TEST(Text, ParseIntAcceptsSignsAndRejectsEverythingElse) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // An expected value of {} means the text must be rejected. 2147483648 is one past the largest
    // int and must fail instead of wrapping, while -2147483648 is valid. At most one sign is
    // allowed, followed by digits up to the end of the text.
    const Case cases[] = {
        {"0", 0},           {"42", 42},         {"-17", -17},       {"+8", 8},
        {"007", 7},         {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"", {}},           {"+", {}},          {"-", {}},
        {"+-5", {}},        {"--5", {}},        {" 5", {}},         {"5 ", {}},
        {"5x", {}},         {"1.0", {}},        {"1e3", {}},        {"0x10", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(text::ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Text, ParseInt64CoversTheFullRange) {
    EXPECT_EQ(text::ParseInt64("9223372036854775807"), INT64_MAX);
    // The magnitude of this value is one more than INT64_MAX, so a parser that reads a positive
    // int64 and then negates it would fail here.
    EXPECT_EQ(text::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(text::ParseInt64("+5000000000"), 5000000000);
    EXPECT_EQ(text::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(text::ParseInt64("12 "), std::nullopt);
}

TEST(Text, ParseDoubleReadsDecimalSyntaxCorrectlyRounded) {
    struct Case {
        const char* text;
        double expected;
    };
    // Digits may be missing on one side of the point, as in "1." and ".5", but not on both. The
    // long rows have more digits or larger exponents than simple scaling of an integer can handle
    // exactly.
    const Case cases[] = {
        {"0", 0.0},
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {"+3", 3.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"0.1", 0.1},
        {"2e-3", 0.002},
        {"1E+4", 1e4},
        {"6.02214076e23", 6.02214076e23},                // outside the fast path
        {"3.14159265358979323846264338", 3.141592653589793},  // more digits than fit in 64 bits
        {"0.000000000000000000000000000001", 1e-30},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        auto v = text::ParseDouble(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.expected) << c.text;  // exact: both sides are the correctly rounded double
    }
    // -0.0 compares equal to 0.0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(*text::ParseDouble("-0")));
}

TEST(Text, ParseFloatRoundsOnceToFloat) {
    EXPECT_EQ(text::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(text::ParseFloat("-12.75"), -12.75f);
    EXPECT_EQ(text::ParseFloat("16777217"), 16777216.0f);  // ties to even at the float mantissa limit
    EXPECT_EQ(text::ParseFloat("3.4028234e38"), std::numeric_limits<float>::max());
    // The midpoint between 1 and the next float is 1.000000059604644775390625, and this text is
    // 1e-26 above it. Going through double would lose that excess, leave an exact tie and round to
    // even, giving 1.0.
    EXPECT_EQ(text::ParseFloat("1.00000005960464477539062501"), 1.00000011920928955078125f);  // just above half an ulp
    EXPECT_EQ(text::ParseFloat("1e39"), std::nullopt);  // overflows float
}

TEST(Text, ParseRealRejectsMalformedText) {
    // White space at either end is refused, so callers have to trim first. "1e400" is well formed
    // but too large for a double, and the last entry is a digit outside ASCII. The words for
    // infinity and NaN are refused too, although strtod would take them.
    const char* bad[] = {"", "+", "-", ".", "e5", "1e", "1e+", "1.2.3", "1,5", " 1", "1 ", "1f",
                         "0x1p3", "inf", "-infinity", "nan", "1e400", "--1", "+-1", "1..", "١"};
    for (const char* b : bad) {
        EXPECT_EQ(text::ParseDouble(b), std::nullopt) << '"' << b << '"';
        EXPECT_EQ(text::ParseFloat(b), std::nullopt) << '"' << b << '"';
    }
}

TEST(Text, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
    EXPECT_EQ(text::ReplaceAll("Reach {0} to win {0}", "{0}", "50"), "Reach 50 to win 50");
    // The first two letters are matched and consumed, which leaves a single "a" that cannot match.
    EXPECT_EQ(text::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(text::ReplaceAll("abc", "b", ""), "ac");
    EXPECT_EQ(text::ReplaceAll("x", "x", "xx"), "xx");  // the replacement is not scanned again
    // An empty search string matches nowhere and returns the text unchanged, which also avoids an
    // endless search.
    EXPECT_EQ(text::ReplaceAll("abc", "", "z"), "abc");
}

TEST(Text, StartsAndEndsWith) {
    EXPECT_TRUE(text::StartsWith("Enemy/Boss_1", "Enemy/"));
    // A prefix longer than the text must give false without reading past the end.
    EXPECT_FALSE(text::StartsWith("En", "Enemy/"));
    EXPECT_TRUE(text::EndsWith("level.wave.json", ".wave.json"));
    EXPECT_FALSE(text::EndsWith("json", ".wave.json"));
    EXPECT_TRUE(text::StartsWith("x", ""));
    EXPECT_TRUE(text::EndsWith("", ""));
}

TEST(Text, ToUpperHandlesVietnameseAndLatinScripts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Upper-casing can change the byte length: "ı" takes two bytes and becomes the one-byte "I",
    // while "ȿ" grows from two to three. The literals with malformed bytes are split because a hex
    // escape would otherwise swallow the following "b" as another digit.
    const Case cases[] = {
        {"đường", "ĐƯỜNG"},
        {"chiến đấu tiếp", "CHIẾN ĐẤU TIẾP"},
        {"nhận thưởng hằng ngày", "NHẬN THƯỞNG HẰNG NGÀY"},
        {"ỹ ỵ ỷ ơ ắ ẫ", "Ỹ Ỵ Ỷ Ơ Ắ Ẫ"},
        {"ça va, née, über", "ÇA VA, NÉE, ÜBER"},
        {"ÿ ı ſ ł ž ŵ", "Ÿ I S Ł Ž Ŵ"},            // irregular Latin-1 and Extended-A mappings
        {"ǆ ǅ ƀ ȿ ǝ", "Ǆ Ǆ Ƀ Ȿ Ǝ"},                  // Extended-B, including targets outside the block
        {"ß ŉ µ ÷ ẖ", "ß ŉ µ ÷ ẖ"},                  // no single upper-case letter, or not a letter
        {"ABC Đ Ư 123 !?", "ABC Đ Ư 123 !?"},
        {"ми", "ми"},                                // other scripts are left alone
        {"e\xCC\x81", "E\xCC\x81"},                  // decomposed: the base letter changes, the mark stays
        {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},          // malformed bytes pass through
        {"\xC0\xA1z", "\xC0\xA1Z"},                  // an overlong encoding is not decoded
    };
    for (const auto& c : cases) EXPECT_EQ(text::ToUpperUtf8(c.in), c.out) << c.in;
}

TEST(Text, FormatGroupedInsertsCommasEveryThreeDigits) {
    EXPECT_EQ(text::FormatGrouped(0), "0");
    EXPECT_EQ(text::FormatGrouped(999), "999");
    EXPECT_EQ(text::FormatGrouped(1000), "1,000");
    EXPECT_EQ(text::FormatGrouped(1234567), "1,234,567");
    EXPECT_EQ(text::FormatGrouped(-1234567), "-1,234,567");
    // The sign does not count as a digit, so no comma appears directly after it.
    EXPECT_EQ(text::FormatGrouped(-100), "-100");
    // Negating INT64_MIN overflows, so its digits have to be produced without doing that.
    EXPECT_EQ(text::FormatGrouped(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(Text, FormatFloatDefaultGivesShortFormUpToSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // Values are rounded to seven significant digits before the notation is chosen. That is why
    // 0.0001f, stored slightly below 1e-4, still prints in plain form, while 0.00001f and numbers
    // with eight integer digits use an exponent. 999.99996f is stored as about 999.999939, so it
    // gives 999.9999 and not 1000. Negative zero loses its sign.
    const Case cases[] = {
        {1.5f, "1.5"},           {2.0f, "2"},             {0.1f, "0.1"},          {-0.25f, "-0.25"},
        {0.0f, "0"},             {-0.0f, "0"},            {100.0f, "100"},        {12.5f, "12.5"},
        {1.0f / 3.0f, "0.3333333"},                       {123456.7f, "123456.7"},
        {1234567.0f, "1234567"}, {9999999.0f, "9999999"}, {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},         {0.0001f, "0.0001"},  /* stored as 9.99999975e-05 */     {0.00001f, "1E-05"},    {1.5e-6f, "1.5E-06"},
        {3e38f, "3E+38"},        {0.3f + 0.6f, "0.9"},    {99.99999f, "99.99999"}, {999.99996f, "999.9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatFloatDefault(c.value), c.expected) << c.expected;
    EXPECT_EQ(text::FormatFloatDefault(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(text::FormatFloatDefault(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(text::FormatFloatDefault(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(Text, FormatFixedRoundsHalfAwayFromZeroOnTheDecimalForm) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Rounding works on the short decimal form, not on the stored binary value. 0.15 is stored
    // just below 0.15 yet gives 0.2, and -1.005 gives -1.01. A result that rounds to zero has no
    // minus sign, so -0.04 prints as 0.0, and a carry may add a digit, as 9.95 becoming 10.0
    // shows.
    const Case cases[] = {
        {1.25, 1, "1.3"},   {0.15, 1, "0.2"},   {2.5, 0, "3"},      {-2.5, 0, "-3"},    {1.0, 1, "1.0"},
        {0.0, 1, "0.0"},    {0.04, 1, "0.0"},   {-0.04, 1, "0.0"},  {-0.05, 1, "-0.1"}, {9.95, 1, "10.0"},
        {99.5, 0, "100"},   {0.5, 0, "1"},      {0.4999, 0, "0"},   {123.456, 2, "123.46"},
        {0.1 + 0.2, 2, "0.30"},                 {1234567.891, 1, "1234567.9"},          {1e20, 1, "100000000000000000000.0"},
        {0.001, 3, "0.001"}, {-1.005, 2, "-1.01"}, {7.0, 0, "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatFixed(c.value, c.decimals), c.expected) << c.expected;
    EXPECT_EQ(text::FormatFixed(std::nan(""), 1), "NaN");
}

TEST(Text, Format2PadsToTwoDigits) {
    EXPECT_EQ(text::Format2(0), "00");
    EXPECT_EQ(text::Format2(5), "05");
    EXPECT_EQ(text::Format2(59), "59");
    EXPECT_EQ(text::Format2(123), "123");
    // The padding applies to the digits alone, with the sign in front of them.
    EXPECT_EQ(text::Format2(-5), "-05");
    EXPECT_EQ(text::Format2(INT32_MIN), "-2147483648");
}

TEST(Text, RoundHalfEvenScalesThenRoundsTiesToEven) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // The value is multiplied by a power of ten, rounded with ties going to the even neighbour,
    // and divided back: 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5, then 38.
    // Unlike FormatFixed, this rounds the binary product. 1e17 scaled by 100 is 1e19, beyond the
    // range of int64, and must come back unchanged.
    const Case cases[] = {
        {0.125, 2, 0.12},  {0.375, 2, 0.38},   {2.5, 0, 2.0},     {3.5, 0, 4.0},  {-2.5, 0, -2.0},
        {2.675, 2, 2.68},  // 2.67499999... times 100 rounds to exactly 267.5
        {1.005, 2, 1.0},   // 1.00499999... times 100 is 100.49999999999999   {33.333333, 2, 33.33}, {66.666666, 2, 66.67}, {12.0, 2, 12.0}, {0.5, 0, 0.0},
        {1e17 + 0.0, 2, 1e17},
    };
    for (const auto& c : cases) EXPECT_EQ(text::RoundHalfEven(c.value, c.digits), c.expected) << c.value;
}

// Formatting and parsing read no locale, so a process that switched to a comma-decimal locale still
// writes and reads "1.5". Skipped where no such locale is installed.
TEST(Text, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    std::string saved = previous ? previous : "C";
    // A failed setlocale returns null and leaves the locale as it was, so skipping here needs no
    // restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(text::FormatFloatDefault(1.5f), "1.5");
    EXPECT_EQ(text::FormatFixed(2.25, 2), "2.25");
    EXPECT_EQ(text::ParseDouble("1.5"), 1.5);
    // More digits than fit in 64 bits take a different route through the parser than "1.5", and
    // that route must ignore the locale as well.
    EXPECT_EQ(text::ParseDouble("3.14159265358979323846264338"), 3.141592653589793);
    // The locale belongs to the whole process, so later tests would inherit the change. The checks
    // above use EXPECT, which does not return on failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}
