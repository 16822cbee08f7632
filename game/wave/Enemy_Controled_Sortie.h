#pragma once
// The shared moves of the states that send a formation's enemy on a sortie: it leaves the formation for
// world space where it is (no visible jump), flies timed straight legs, and rejoins its slot.
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "game/enemy/Enemy_Controlled_Base.h"

namespace eng {
class Node;
}

namespace orbitwing {

class Enemy_Controled_Sortie : public Enemy_Controlled_Base {
public:
    using Enemy_Controlled_Base::Enemy_Controlled_Base;

    float timeCount = 0;  // seconds into the current leg
    eng::Vec3 startPos;   // where the current leg began, world space
    eng::Vec3 originPos;  // its local position in the formation, its slot

    // Leaving the state other than by dying puts the enemy back in its slot.
    void OnExit() override;

protected:
    // Places the enemy at startPos + (to - startPos) x clamp(timeCount / duration, 0, 1); true once the
    // fraction is 1 (at once for a duration of 0 or less).
    bool LerpTo(eng::Vec3 to, float duration);
    void BeginLeg();      // the next leg starts where the enemy is, at 0 s
    void ReturnToSlot();  // rejoins the formation in its slot and idles
    // The formation's frame in world space: the wave's position, or the origin once the wave is gone.
    eng::Vec3 WavePosition() const;
    void Detach();   // out of the formation, keeping its world position
    void Rejoin();   // back under the wave (when it still exists) at local position originPos

    eng::Ref<eng::Node> formation;  // the wave object it left
    bool outOfFormation = false;    // detached and not yet back
};

}  // namespace orbitwing
