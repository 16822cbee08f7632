#pragma once
// How a bullet steers.
namespace orbitwing {

enum class MovementType : int {
    FORWARD = 0,  // straight along its direction
    HOMING = 1,   // turns toward a target it finds, else back toward straight up
};

}  // namespace orbitwing
