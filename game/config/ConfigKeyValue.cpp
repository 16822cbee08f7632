/*
 * Converts between a record's typed fields and key values, and defines how key values order.
 * FromField folds the field types into three kinds, integer, number and text; AssignTo goes the
 * other way and writes only where the two kinds fit. Compare relies on that folding, since it
 * looks at the kind before the value.
 */
#include "game/config/ConfigKeyValue.h"

namespace orbitwing {

ConfigKeyValue ConfigKeyValue::FromField(eng::ConstPrimRef field) {
    switch (field.type) {
        case eng::PrimType::Bool: return ConfigKeyValue(int64_t{field.as<bool>() ? 1 : 0});
        case eng::PrimType::Int32: return ConfigKeyValue(int64_t{field.as<int32_t>()});
        case eng::PrimType::Int64: return ConfigKeyValue(field.as<int64_t>());
        case eng::PrimType::Float: return ConfigKeyValue(double{field.as<float>()});
        case eng::PrimType::Double: return ConfigKeyValue(field.as<double>());
        case eng::PrimType::String: return ConfigKeyValue(field.as<std::string>());
        // A field type not listed above reads as the integer 0.
        default: return ConfigKeyValue();
    }
}

void ConfigKeyValue::AssignTo(eng::PrimRef field) const {
    // At most one of the three pointers is set, so a case below writes at most once. A value that
    // does not fit leaves the field as it was, for example a text handed to an Int32 field.
    const int64_t* integer = std::get_if<int64_t>(&value_);
    const double* number = std::get_if<double>(&value_);
    const std::string* text = std::get_if<std::string>(&value_);
    switch (field.type) {
        case eng::PrimType::Bool:
            if (integer) field.as<bool>() = *integer != 0;
            break;
        case eng::PrimType::Int32:
            if (integer) field.as<int32_t>() = static_cast<int32_t>(*integer);
            // The cast drops the fraction: 2.9 is stored as 2.
            if (number) field.as<int32_t>() = static_cast<int32_t>(*number);
            break;
        case eng::PrimType::Int64:
            if (integer) field.as<int64_t>() = *integer;
            if (number) field.as<int64_t>() = static_cast<int64_t>(*number);
            break;
        case eng::PrimType::Float:
            if (integer) field.as<float>() = static_cast<float>(*integer);
            if (number) field.as<float>() = static_cast<float>(*number);
            break;
        case eng::PrimType::Double:
            if (integer) field.as<double>() = static_cast<double>(*integer);
            if (number) field.as<double>() = *number;
            break;
        case eng::PrimType::String:
            if (text) field.as<std::string>() = *text;
            break;
        default:
            break;
    }
}

int ConfigKeyValue::Compare(const ConfigKeyValue& a, const ConfigKeyValue& b) {
    // The integer 5 orders before the number 5.0 and is not equal to it. Past this line both sides
    // hold the same kind, so the std::get calls on b cannot throw.
    if (a.value_.index() != b.value_.index()) return a.value_.index() < b.value_.index() ? -1 : 1;
    if (const int64_t* x = std::get_if<int64_t>(&a.value_)) {
        int64_t y = std::get<int64_t>(b.value_);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const double* x = std::get_if<double>(&a.value_)) {
        double y = std::get<double>(b.value_);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    // std::string::compare is ordinal: it compares bytes as unsigned characters.
    int c = std::get<std::string>(a.value_).compare(std::get<std::string>(b.value_));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace orbitwing
