#pragma once
// An asteroid at rest tumbles about z: a random speed per unit of its size, and half the time the other
// way round.
#include "game/core/FSMState.h"

namespace orbitwing {

class EnemyAsteroid;

class EnemyAsteroid_Idle : public FSMState {
public:
    EnemyAsteroid* sys = nullptr;
    float minSpeed = 10;     // degrees per second per unit of scale
    float maxSpeed = 20;
    float rotateSpeed = 20;  // degrees per second at its present size
    int dir = 1;             // 1 counter-clockwise, -1 clockwise

    void OnEnter() override;   // draws the speed and maybe turns the direction round
    void OnUpdate() override;  // one frame's turn

private:
    float speedPerScale = 20;  // the draw, kept so the spin follows the size the rock falls at
};

}  // namespace orbitwing
