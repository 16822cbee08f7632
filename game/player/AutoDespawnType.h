#pragma once
// When a bullet that hit nothing goes back to its pool.
namespace orbitwing {

enum class AutoDespawnType : int {
    OUT = 0,   // as soon as it leaves the view
    TIME = 1,  // when its lifetime is over, on screen or not
};

}  // namespace orbitwing
