#pragma once
// The battle camera's play field: fits the camera to the screen at creation (as CameraScale does) and
// then tells the visible area's size and edges in world units, and whether a point is on screen.
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/CameraScale.h"
#include "game/core/SingletonMono.h"

namespace orbitwing {

class QCameraExt : public SingletonMono<QCameraExt> {
public:
    static constexpr float baseAspect = CameraScale::baseAspect;  // 9:16, the screen the sizes are authored for

    eng::Ref<eng::Camera> main;  // the camera on this object, else the main camera at creation

    // Visible height and width in world units, fixed at creation.
    float Height() const { return height_; }
    float Width() const { return width_; }
    // Edges in world coordinates, read from the camera's position on every call.
    float Left() const;
    float Right() const;
    float Up() const;
    float Down() const;
    // False when pos lies beyond an edge whose coordinate is multiplied by `scale`: with the camera at the
    // origin, 1.2 widens the area by a fifth on every side.
    bool IsInCamera2D(eng::Vec2 pos, float scale = 1) const;

protected:
    void OnAwake() override;  // takes the camera, fits it and measures the visible area

private:
    eng::Vec2 CameraPosition() const;  // the camera's, or this object's without one

    float height_ = 0;
    float width_ = 0;
};

}  // namespace orbitwing
