// Number cells are read strictly and without the process locale: a cell is a number or it is refused.
#include <gtest/gtest.h>

#include "game/config/ConfigNumber.h"

// Pins down which cell texts become numbers. Parsing returns an optional, so a refused cell is
// nullopt and cannot be mistaken for a real 0. Each case compares the whole optional, and a
// failure prints the text in quotes so that an empty cell stays visible.
TEST(ConfigNumber, IntegersAreDigitsWithAnOptionalMinus) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // 2147483648 is one past the int32 maximum and is accepted, so fitting a narrower field is the
    // caller's check; twenty nines exceed int64 and are refused.
    const Case cases[] = {
        {"0", 0}, {"-12", -12}, {"007", 7}, {"2147483648", 2147483648LL},
        {"", std::nullopt}, {"-", std::nullopt}, {"1.0", std::nullopt}, {"+5", std::nullopt}, {"1e3", std::nullopt},
        {"12a", std::nullopt}, {" 5", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigNumber::ParseInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(ConfigNumber, DecimalsAcceptPointAndExponentOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 1e999 is well formed but too large for a double: it is refused rather than read as infinity.
    const Case cases[] = {
        {"1.5", 1.5}, {"-2", -2.0}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"2.5E-1", 0.25}, {"111", 111.0},
        {"1.5x", std::nullopt}, {".", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt},
        {"--1", std::nullopt}, {"1,5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigNumber::ParseFloat(c.text), c.value) << "'" << c.text << "'";
}

TEST(ConfigNumber, TrimDropsSpacesOnly) {
    EXPECT_EQ(ConfigNumber::Trim("  12 "), "12");
    EXPECT_EQ(ConfigNumber::Trim("   "), "");
    EXPECT_EQ(ConfigNumber::Trim("a b"), "a b");
}
