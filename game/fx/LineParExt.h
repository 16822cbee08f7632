#pragma once
// An electric link between two enemies: a particle line with a box collider along it that hurts the
// player. Each frame the box spans the two ends (its height kept), turned along them and centred between
// them. After each frame, an end whose object is inactive or gone clears both ends and deactivates the
// link, so a link to a destroyed enemy disappears in the same frame.
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/fx/LinePar.h"

namespace orbitwing {

class LineParExt : public LinePar {
public:
    eng::Ref<eng::BoxCollider2D> boxCol;  // on its own node
    eng::Vec2 currentSize;                // the box's size: length between the ends, authored height

    // Fits the box between the ends.
    void Cal();
    // Cal(), and the late set-up of every particle line whose effect was not found at creation.
    void CalUpdate();

    void OnCreate() override;      // takes the box collider and its size
    void OnUpdate() override;      // Cal()
    void OnLateUpdate() override;  // drops the link when an end's object is inactive or gone

private:
    // An end that was set and whose object is now inactive or destroyed.
    static bool Lost(const eng::Ref<eng::Node>& end);
};

}  // namespace orbitwing
