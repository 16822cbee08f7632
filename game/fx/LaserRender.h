#pragma once
// The beam of the laser ship: a line renderer drawn with the Laser shader. The first call of any
// operation finds the line renderer (its node or a child) and its material, and records the material's
// "_MainTex" and "_Noise" texture scales as defaults and current values.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"

namespace orbitwing {

class LaserRender : public eng::Behaviour {
public:
    eng::Ref<eng::LineRenderer> lineRenderer;  // the beam's strip, found at set-up
    eng::Material* material = nullptr;         // the line renderer's own copy
    eng::Vec2 defaultMainTexScale{1, 1};       // "_MainTex" scale as authored
    eng::Vec2 curMainTexScale{1, 1};           // "_MainTex" scale now
    eng::Vec2 defaultNoiseScale{1, 1};         // "_Noise" scale as authored
    eng::Vec2 curNoiseScale{1, 1};             // "_Noise" scale now
    bool isSetup = false;                      // the set-up has run

    // Shows the beam; a beam already on is left alone.
    void TurnOn();
    // Hides the beam; a beam already off is left alone.
    void TurnOff();
    // Both ends of the beam take the width (world units).
    void SetLaserWidth(float width);
    // The beam runs from start to end (world points).
    void RenderLaser(eng::Vec3 start, eng::Vec3 end);

private:
    // Runs once, on the first call of any operation; false while there is no line renderer.
    bool Setup();
};

}  // namespace orbitwing
