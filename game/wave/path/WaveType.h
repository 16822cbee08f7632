#pragma once
// Which wave behaviour a wave's data asks for (the component each value selects); stored as its number
// in the wave files. Any other number selects no wave.
namespace orbitwing {

enum class WaveType : int {
    CLEAR_OUT = 0,              // W_ClearOut
    BOSS = 1,                   // W_Boss
    ATK_3 = 2,                  // W_Attack_3
    SPIN_1 = 3,                 // W_Spin_1
    SPIN_2 = 4,                 // W_Spin_2
    SPIN_3 = 5,                 // W_Spin_3
    FALL_RANDOM = 6,            // W_Fall_Random
    FALL_RANDOM_PATTERN = 7,    // W_Fall_Random_Pattern
    FALL_FIXED_PATTERN = 8,     // W_Fall_Fixed_Pattern
    ATK_PINGPONG = 9,           // W_Attack_Pingpong
    SPIN_CENTER = 10,           // W_Spin_Center
    FALL_DIAGNOSIS_LEFT = 11,   // W_Fall_Diagnosis_Left
    FALL_DIAGNOSIS_RIGHT = 12,  // W_Fall_Diagnosis_Right
    CLEAR_OUT_ELECTRIC = 13,    // W_Electric_Connect
};

}  // namespace orbitwing
