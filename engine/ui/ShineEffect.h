#pragma once
// A glint of light sweeping across a UI element, drawn additively over it and clipped to its
// rectangle. Play() starts a sweep from the beginning; with loop it sweeps again after a pause. Runs on
// real time (transition screens and shop rows shine while the game is paused). Turning the component
// off hides the band.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/ShineGeometry.h"

namespace eng {

class ShineEffect : public Behaviour {
public:
    float duration = 1;      // seconds for one sweep
    float width = 0.25f;     // fraction of the element the band covers
    float softness = 1;      // 0: hard edges, 1: fades over each half of the band
    float rotation = 0;      // degrees; may be set every frame to turn the band
    float brightness = 1;    // multiplies the colour's alpha
    Color color = Color::White();
    bool loop = false;
    float loopDelay = 1;     // seconds between sweeps when looping
    bool playOnEnable = true;

    // Restarts the sweep at its beginning.
    void Play();
    bool isPlaying() const { return playing_; }
    // 0..1 along the current sweep (0 before the element, 1 past it).
    float location() const;
    ShineGeometry::Band band() const;

    // Advances the sweep by real seconds (OnUpdate does it each frame).
    void Advance(float realSeconds);

    void OnEnable() override;
    void OnUpdate() override;
    void Reflect(Reflector& r) override;

private:
    bool playing_ = false;
    float time_ = 0;  // seconds into the sweep, and past it while waiting to loop
};

}  // namespace eng
