#pragma once
// The frame-rate read-out of the desktop build: the smoothed frame time and its frame rate, white, in the
// top-left corner over everything, at a font size of a fiftieth of the screen height. It survives scene
// loads, and sets the target frame rate to 60 when made.
#include <string>

#include "engine/object/Behaviour.h"

namespace orbitwing {

class FPSDisplay : public eng::Behaviour {
public:
    float deltaTime = 0;  // smoothed unscaled frame time, seconds

    // The read-out for a frame time: "{0:0.0} ms ({1:0.} fps)".
    static std::string Format(float deltaTime);

    void OnCreate() override;  // keeps its object across loads, sets 60 fps, hooks the overlay into drawing
    void OnUpdate() override;  // deltaTime += (unscaled frame time - deltaTime) x 0.1

private:
    void DrawOverlay();
};

}  // namespace orbitwing
