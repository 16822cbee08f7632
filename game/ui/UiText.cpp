/*
 * Formats numbers without the locale-aware stream or printf functions.
 */
#include "game/ui/UiText.h"

#include <charconv>

#include "engine/base/Text.h"

namespace orbitwing {

std::string UiText::Int(int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so 24 always suffice.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string UiText::Percent(float value) { return eng::text::FormatFloatDefault(value) + "%"; }

}  // namespace orbitwing
