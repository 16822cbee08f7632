#pragma once
// Numbers as the screens show them: plain integers ("3000", "-5") and the default decimal form of a
// float followed by a percent sign ("50%", "33.33%"). Locale-independent.
#include <cstdint>
#include <string>

namespace orbitwing {

class UiText {
public:
    // A whole number in plain decimal digits, with a leading '-' when negative.
    static std::string Int(int64_t value);
    // The float's default decimal form (shortest that reads back, at most 7 digits) and "%".
    static std::string Percent(float value);
};

}  // namespace orbitwing
