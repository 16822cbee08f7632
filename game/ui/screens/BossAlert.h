#pragma once
// The boss warning over the battle: a red band that fades in, holds for waitTime with its glow pulsing
// and two rows of chevrons streaming sideways, plays the siren every delaySFX seconds, then fades out
// and switches itself off. The chevron rows stand for scrolling textures: each row's arrows are laid
// out from the row's offset (in arrow widths), wrapping round, and fade near the row's ends.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace eng {
class Node;
}

namespace orbitwing {

class BossAlert : public eng::Behaviour {
public:
    eng::Ref<eng::CanvasGroup> main;  // opacity of the whole alert
    eng::Ref<eng::UiImage> glow;      // pulses from 0 to 0.5 opacity and back every 2 s
    eng::Ref<eng::Node> arrow1;       // a row of arrows whose children scroll
    eng::Ref<eng::Node> arrow2;       // takes arrow1's offset
    float scrollSpeed = 2;            // arrow widths per second
    float fadeSpeed = 3;              // opacity per second
    float colorCount = 0;             // seconds of the glow's pulse
    bool isActive = false;            // fading in or holding (false: fading out or off)
    float timeCount = 0;              // seconds since Activate
    float waitTime = 3;               // seconds until the fade-out starts
    float delaySFXCount = 0;          // seconds toward the next siren
    float delaySFX = 1;               // seconds between sirens
    float offsetX = 0;                // the rows' scroll, in arrow widths

    // Stops the per-frame updates, inactive, transparent.
    void InitDeactive();
    // Starts the alert from transparent; the first siren comes after half of delaySFX.
    void Activate();
    // Starts the fade-out now.
    void Deactive();

    void OnUpdate() override;
    void Reflect(eng::Reflector& r) override;  // the references and the tunings above

    // The glow's opacity after `seconds` of pulsing: 0.5 x the ping-pong of seconds over 1.
    static float GlowAlpha(float seconds);

private:
    void LayoutRow(eng::Node* row) const;  // places the row's arrows for offsetX
    void SetAlpha(float a);
    float Alpha() const;
};

}  // namespace orbitwing
