#pragma once
// One live particle, kept in its system's space (the node's local frame, or the world).
#include "engine/base/Math.h"

namespace eng {

struct Particle {
    Vec2 position;            // in the system's space
    Vec2 velocity;            // units per second, same space
    float age = 0;            // seconds lived
    float lifetime = 1;       // seconds it lives
    float rotation = 0;       // degrees; relative to the node in local space
    float angularVelocity = 0;  // degrees per second
    Vec2 size{1, 1};          // width and height at birth (world space: the node's scale at birth included)
    Color color;              // colour at birth
};

}  // namespace eng
