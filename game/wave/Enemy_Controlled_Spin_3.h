#pragma once
// An enemy of an orbiting spin group: on entry it flies in setupTime from where it is to its place on
// the group's circle, then circles the group's centre at rotateSpeed wherever the wave moves that
// centre.
#include <any>
#include <memory>

#include "engine/base/Math.h"
#include "game/enemy/Enemy_Controlled_Base.h"
#include "game/wave/Enemy_Controlled_Spin_3_Stage.h"
#include "game/wave/W_Spin_N_Data.h"

namespace orbitwing {

class Enemy_Controlled_Spin_3 : public Enemy_Controlled_Base {
public:
    using Enemy_Controlled_Base::Enemy_Controlled_Base;

    eng::Vec2 localPos;                        // its place on the circle, from the centre
    float circleRadius = 0;                    // |localPos|
    float rotateSpeed = 30;                    // degrees per second, counter-clockwise
    eng::Vec2 dir;                             // from the centre toward it, unit length
    std::shared_ptr<W_Spin_N_Data> waveData;   // its group
    float timeCount = 0;                       // seconds of the flight to its place
    float setupTime = 1;                       // seconds that flight takes
    Enemy_Controlled_Spin_3_Stage stage = Enemy_Controlled_Spin_3_Stage::START;
    eng::Vec3 startPos;                        // world position where the flight began

    void OnEnter(const std::any& data) override;  // data: an Enemy_Controlled_Spin_N_Param
    void OnUpdate() override;
};

}  // namespace orbitwing
