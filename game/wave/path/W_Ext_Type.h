#pragma once
// The extensions a wave may carry, stored as their numbers in the wave files; the template of one is
// "Wave_Ext/" + its name.
#include <string_view>

namespace orbitwing {

enum class W_Ext_Type : int {
    ELECTRIC = 0,  // electric links between enemies
};

// The name of an extension kind ("ELECTRIC"); empty for a number that names none.
constexpr std::string_view W_Ext_TypeName(W_Ext_Type type) { return type == W_Ext_Type::ELECTRIC ? "ELECTRIC" : ""; }

}  // namespace orbitwing
