#pragma once
// The stages of an enemy in an orbiting spin group.
#include <cstdint>

namespace orbitwing {

enum class Enemy_Controlled_Spin_3_Stage : int32_t {
    START = 0,  // flying to its place on the circle
    IDLE = 1,   // orbiting the group's centre
};

}  // namespace orbitwing
