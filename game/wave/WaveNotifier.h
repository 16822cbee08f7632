#pragma once
// A marker where an enemy of the next wave will come in: it blinks (off and on every 0.25 s, starting
// off) for 3 s, then hides. It is placed at least 0.5 inside the view's edges, so a point off screen
// shows on the nearest edge.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace orbitwing {

class WaveNotifier : public eng::Behaviour {
public:
    static constexpr float waitTime = 3.0f;   // seconds it shows
    static constexpr float tickTime = 0.25f;  // seconds of each blink phase
    static constexpr float kEdgeInset = 0.5f; // world units it keeps inside the view

    eng::Ref<eng::SpriteRenderer> sr;  // its picture (on itself or a child)
    float timeCount = 0;               // seconds since Setup
    eng::Color c{1, 1, 1, 0};          // its colour; the alpha blinks

    void Setup(eng::Vec3 pos);  // invisible, at pos kept inside the view, active

    void OnCreate() override;  // finds the picture
    void OnUpdate() override;  // blinks, then hides after waitTime
    void Reflect(eng::Reflector& r) override;  // sr, c

private:
    void Paint();  // the colour onto the picture
};

}  // namespace orbitwing
