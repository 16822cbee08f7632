#pragma once
// Highlight colour of a shop offer's frame.
namespace orbitwing {

enum class IAPTheme : int {
    NONE = 0,    // plain
    RED = 1,     // red
    BLUE = 2,    // blue
    PURPLE = 3,  // purple
    SKY = 4,     // sky blue
};

}  // namespace orbitwing
