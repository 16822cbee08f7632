#pragma once
// A camera on its node: orthographic (the battle) or perspective (the world map), looking along its local
// +z. Screen space is pixels with the origin at the bottom-left and y up.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace eng {

class Camera : public Behaviour {
public:
    bool orthographic = true;
    float orthographicSize = 5;     // half the visible height, world units
    float fieldOfView = 60;         // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;                // cameras draw in increasing depth
    uint32_t cullingMask = 0xffffffffu;
    Color backgroundColor{0.02f, 0.02f, 0.06f, 1};
    bool clearColor = false;        // clear the screen with backgroundColor before drawing
    bool isMain = true;             // tagged as the main camera

    void Reflect(Reflector& r) override;

    // Screen width / height (or the size set for tests).
    float aspect() const;
    Vec2 pixelSize() const;

    // A screen point (x, y pixels; z = distance in front of the camera) to the world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // A world point to the screen (x, y pixels; z = distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(Vec2 screen) const;

    // First enabled, active camera tagged main, in creation order; none when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
