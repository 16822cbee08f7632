#pragma once
// The battle's extra effect camera: it shows the main boss's death explosion over everything while the
// game is frozen. The battle switches it off at the start; the boss death handler switches it on for the
// explosion and off again at the end.
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/SingletonMono.h"

namespace orbitwing {

class EffectCam : public SingletonMono<EffectCam> {
public:
    eng::Ref<eng::Camera> cam;  // the camera on its own node

    void Active();    // enables the camera
    void Deactive();  // disables the camera

protected:
    void OnAwake() override;  // takes the camera of its node
};

}  // namespace orbitwing
