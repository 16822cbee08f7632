#pragma once
// One key value of a configuration record: a number or a text. Numbers order numerically and texts
// byte by byte (ordinal), the same on every device, so sorting and bisection always agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class ConfigKeyValue {
public:
    ConfigKeyValue() = default;  // the integer 0
    // Implicit on purpose, so lookups read Get(3) or Get("txtPlay").
    ConfigKeyValue(int value) : value_(int64_t{value}) {}
    ConfigKeyValue(int64_t value) : value_(value) {}                        // an integer key
    ConfigKeyValue(double value) : value_(value) {}                         // a number key
    ConfigKeyValue(const char* value) : value_(std::string(value)) {}       // a text key
    ConfigKeyValue(std::string value) : value_(std::move(value)) {}         // a text key
    ConfigKeyValue(std::string_view value) : value_(std::string(value)) {}  // a text key

    // Reads a record's field; bools and integers become integers, floats become numbers.
    static ConfigKeyValue FromField(eng::ConstPrimRef field);
    // Writes this value into a record's field of a matching kind (used to build search probes).
    void AssignTo(eng::PrimRef field) const;

    // Negative, zero or positive. Values of different kinds order by kind (integer, number, text).
    static int Compare(const ConfigKeyValue& a, const ConfigKeyValue& b);

private:
    std::variant<int64_t, double, std::string> value_;  // integer, number or text
};

}  // namespace orbitwing
