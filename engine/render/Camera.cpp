/*
 * Converts between screen pixels, world points and rays, and keeps the list of enabled cameras.
 * The conversions pass through a -1..1 range across the screen and scale it by half the visible
 * height, which is fixed when orthographic and grows with distance in perspective. OnEnable and
 * OnDisable maintain the one shared list that All returns and Main searches, so both see a camera
 * only between those two calls.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(Camera);

void Camera::Reflect(Reflector& r) {
    r("orthographic", orthographic);
    r("orthographicSize", orthographicSize);
    r("fieldOfView", fieldOfView);
    r("nearClip", nearClip);
    r("farClip", farClip);
    r("depth", depth);
    // Reflector has no unsigned overload, so the mask travels as an int32 with the same bits: the
    // default 0xffffffff is stored as -1. With a visitor that only looks, the write-back below
    // restores the same value.
    int32_t mask = static_cast<int32_t>(cullingMask);
    r("cullingMask", mask);
    cullingMask = static_cast<uint32_t>(mask);
    r("backgroundColor", backgroundColor);
    r("clearColor", clearColor);
    r("isMain", isMain);
}

Vec2 Camera::pixelSize() const {
    Vec2i s = Screen::size();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

float Camera::aspect() const {
    Vec2 s = pixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 px = pixelSize();
    // Pixel 1440 of 1920 gives nx = 0.5; at orthographicSize 5 and aspect 16:9 that is 0.5 * 5 *
    // 1.78, about 4.4 units right of the centre.
    float nx = px.x > 0 ? screen.x / px.x * 2 - 1 : 0;
    float ny = px.y > 0 ? screen.y / px.y * 2 - 1 : 0;
    float halfH = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // Camera space ignores the camera node's scale.
    Vec3 local{nx * halfH * aspect(), ny * halfH, screen.z};
    return transform().position() + transform().rotation().Rotate(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // Camera space ignores the camera node's scale.
    Vec3 rel = transform().rotation().Inverse().Rotate(world - transform().position());
    Vec2 px = pixelSize();
    float halfH = orthographic ? orthographicSize : rel.z * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // A perspective point level with the camera has no screen position, so x and y become 0
    // instead of being divided by zero.
    if (std::fabs(halfH) < 1e-9f) return {0, 0, rel.z};
    float nx = rel.x / (halfH * aspect());
    float ny = rel.y / halfH;
    return {(nx + 1) * 0.5f * px.x, (ny + 1) * 0.5f * px.y, rel.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Quat rot = transform().rotation();
    Vec2 px = pixelSize();
    float nx = px.x > 0 ? screen.x / px.x * 2 - 1 : 0;
    float ny = px.y > 0 ? screen.y / px.y * 2 - 1 : 0;
    if (orthographic) {
        // Orthographic rays are parallel: the origin moves with the screen point and lies on the
        // near plane, while the perspective rays below all start at the camera itself.
        Vec3 origin = transform().position() + rot.Rotate({nx * orthographicSize * aspect(), ny * orthographicSize, nearClip});
        return {origin, rot.Rotate({0, 0, 1})};
    }
    float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    Vec3 dir = rot.Rotate(Vec3{nx * t * aspect(), ny * t, 1}.Normalized());
    return {transform().position(), dir};
}

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The live list, not a copy: enabling or disabling a camera while looping over it can invalidate
// the loop's iterators.
const std::vector<Camera*>& Camera::All() { return EnabledCameras(); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (!c->isMain || !c->isActiveAndEnabled()) continue;
        // The list is in enabling order, so the lowest serial has to be searched for; switching a
        // camera off and on again does not lose it its place.
        if (!best || c->serial() < best->serial()) best = c;
    }
    return best;
}

}  // namespace eng
