#pragma once
// A decorative object of the battle backdrop: a big planet or station image drifting down the canvas.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace orbitwing {

class BGScroller_Item : public eng::Behaviour {
public:
    eng::Ref<eng::UiRect> trans;  // its rectangle; the one on its node when none is set
    eng::Ref<eng::UiImage> img;   // its picture; the one on its node when none is set

    // Sets the scroll factor (canvas units per scroll unit and frame second).
    void Setup(float scrollFactor);
    // Moves down by deltaTime x amount x the scroll factor; deactivates once below the canvas.
    void Move(float deltaTime, float amount, float bottom);

    void Reflect(eng::Reflector& r) override;  // trans, img
    void OnCreate() override;                  // finds its rectangle and image

private:
    float scrollFactor_ = 0;
};

}  // namespace orbitwing
