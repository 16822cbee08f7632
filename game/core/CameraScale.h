#pragma once
// Fits the orthographic camera on its object to the screen at creation: the authored size is meant for
// a 9:16 portrait screen, and on a narrower one the visible height grows so the visible width stays.
#include "engine/object/Behaviour.h"

namespace orbitwing {

class CameraScale : public eng::Behaviour {
public:
    static constexpr float baseAspect = 0.5625f;  // 9:16

    // The orthographic size that shows on a screen of `aspect` (width / height) the width that
    // `authoredSize` shows at baseAspect.
    static float FittedSize(float authoredSize, float aspect) { return baseAspect / aspect * authoredSize; }

    void OnCreate() override;  // fits the camera on this object, once
};

}  // namespace orbitwing
