#pragma once
// A camera's view and projection frozen for one frame and one screen size: the render system projects
// every vertex through it, and it agrees with Camera::WorldToScreenPoint point for point (same axes: x
// right, y up, the camera looking along its +z; screen pixels from the bottom-left).
#include "engine/base/Math.h"

namespace eng {

class Camera;

class CameraProjection {
public:
    CameraProjection(const Camera& camera, Vec2 screenPixels);
    // The screen itself as a camera: world x, y are screen pixels, looking along +z; anything with
    // |z| below 10000 is in view.
    static CameraProjection ScreenPixels(Vec2 screenPixels);

    // World to camera space: x right, y up, z the distance in front of the camera.
    Vec3 ToView(Vec3 world) const { return inverseRotation_.Rotate(world - position_); }
    // A direction in camera space turned into the world.
    Vec3 ViewDirectionToWorld(Vec3 view) const { return inverseRotation_.Inverse().Rotate(view); }
    // Camera space to screen pixels; the point must lie in front of the camera when perspective.
    Vec2 ViewToScreen(Vec3 view) const;
    // World to screen pixels, z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const {
        Vec3 v = ToView(world);
        Vec2 s = ViewToScreen(v);
        return {s.x, s.y, v.z};
    }
    // Screen pixels per world unit for something at a distance in front of the camera.
    float PixelsPerUnitAt(float distance) const;
    Vec3 forward() const { return forward_; }  // world direction the camera looks along
    Vec3 position() const { return position_; }
    Vec2 screen() const { return screen_; }
    bool orthographic() const { return orthographic_; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }

private:
    CameraProjection() = default;
    Vec3 position_;
    Quat inverseRotation_;
    Vec3 forward_;
    Vec2 screen_;
    bool orthographic_ = true;
    float halfHeight_ = 1;    // orthographic: half the visible height in world units
    float tanHalfFov_ = 1;    // perspective: tan of half the vertical field of view
    float aspect_ = 1;
    float near_ = 0, far_ = 1;
};

}  // namespace eng
