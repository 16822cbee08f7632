#pragma once
// The kind of one path segment, stored as its number in the wave files.
namespace orbitwing {

enum class MP_Path_Type : int {
    LINEAR = 0,  // a straight segment from a to b
    BEZIER = 1,  // a quadratic curve from a to b through the pull of `curve`
};

}  // namespace orbitwing
