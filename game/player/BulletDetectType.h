#pragma once
// How a bullet looks for what it hits.
namespace orbitwing {

enum class BulletDetectType : int {
    RAY = 0,     // a short ray ahead along its flight
    CIRCLE = 1,  // a circle round its detection point
    BOX = 2,     // a box turned with its flight
};

}  // namespace orbitwing
