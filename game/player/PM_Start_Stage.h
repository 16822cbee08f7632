#pragma once
// The two legs of the fly-in: up past the ship's place, then back down to it.
namespace orbitwing {

enum class PM_Start_Stage : int {
    FLY = 0,      // easing up to the fly point
    RETREAT = 1,  // accelerating back down to the end point
};

}  // namespace orbitwing
