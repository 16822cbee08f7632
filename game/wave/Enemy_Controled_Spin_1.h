#pragma once
// An enemy on one of the rings of a turning spin formation: on entry it flies in moveTime from where it
// is to its offset from the formation's centre (the wave object it hangs under); from then on it rides
// the ring as the wave turns it, keeping itself upright instead of turning with the ring.
#include <any>

#include "engine/base/Math.h"
#include "game/enemy/Enemy_Controlled_Base.h"

namespace orbitwing {

class Enemy_Controled_Spin_1 : public Enemy_Controlled_Base {
public:
    using Enemy_Controlled_Base::Enemy_Controlled_Base;

    eng::Vec2 localPos;      // its offset on the ring from the formation's centre
    eng::Vec2 startPos;      // world position where its flight to the ring began
    float timeCount = 0;     // seconds of that flight
    float moveTime = 1.5f;   // seconds the flight takes
    bool isMoving = false;   // still flying to the ring

    void OnEnter(const std::any& data) override;  // data: its offset (an eng::Vec2)
    void OnUpdate() override;
};

}  // namespace orbitwing
