/*
 * Copies what projection needs out of a camera once, so later changes to the camera have no effect
 * here and the tangent is not recomputed per vertex. World points go through ToView and then
 * ViewToScreen, whose perspective half height depends on the z found in the first step.
 */
#include "engine/render/CameraProjection.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

CameraProjection::CameraProjection(const Camera& camera, Vec2 screenPixels)
    : position_(camera.transform().position()),
      inverseRotation_(camera.transform().rotation().Inverse()),
      forward_(camera.transform().rotation().Rotate({0, 0, 1})),
      screen_(screenPixels),
      orthographic_(camera.orthographic),
      halfHeight_(camera.orthographicSize),
      tanHalfFov_(std::tan(camera.fieldOfView * 0.5f * kDeg2Rad)),
      aspect_(screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.0f),
      near_(camera.nearClip),
      far_(camera.farClip) {}

CameraProjection CameraProjection::ScreenPixels(Vec2 screenPixels) {
    constexpr float kDepth = 10000;
    CameraProjection p;
    p.position_ = {screenPixels.x * 0.5f, screenPixels.y * 0.5f, -kDepth};
    p.forward_ = {0, 0, 1};
    p.screen_ = screenPixels;
    p.orthographic_ = true;
    // Half the height in pixels makes one world unit one pixel: on 800x600, x = 600 lies 200 right
    // of the centre, nx = 200 / 400 = 0.5, and the result is 600 again.
    p.halfHeight_ = screenPixels.y * 0.5f;
    p.aspect_ = screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.0f;
    p.near_ = 0;
    p.far_ = 2 * kDepth;
    return p;
}

Vec2 CameraProjection::ViewToScreen(Vec3 view) const {
    float halfH = orthographic_ ? halfHeight_ : view.z * tanHalfFov_;
    if (std::fabs(halfH) < 1e-9f) return {0, 0};
    float nx = view.x / (halfH * aspect_);
    float ny = view.y / halfH;
    return {(nx + 1) * 0.5f * screen_.x, (ny + 1) * 0.5f * screen_.y};
}

float CameraProjection::PixelsPerUnitAt(float distance) const {
    float halfH = orthographic_ ? halfHeight_ : distance * tanHalfFov_;
    // An orthographic half height of 5 on a screen 1080 pixels high gives 540 / 5 = 108 at any
    // distance.
    return std::fabs(halfH) < 1e-9f ? 0 : screen_.y * 0.5f / halfH;
}

}  // namespace eng
