#pragma once
// The entrance and exit of a view or dialog: a fade of the canvas group that controls the opacity and
// input of the whole panel, on real time, so panels animate while the game is paused (time scale 0).
// A new entrance or exit stops the one still running without its completion, so a panel reopened
// during its exit ends open, and one closed during its entrance ends closed.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {
class Node;
}

namespace orbitwing {

class BaseViewAnimation : public eng::Behaviour {
public:
    eng::Ref<eng::CanvasGroup> canvasGroup;  // bound by Init, on the animation's own node
    float fadeInTime = 1.5f;                 // seconds of the entrance fade
    float fadeOutTIme = 0.5f;                // seconds of the exit fade

    // Binds the canvas group and runs OnInit (once, from the panel's Init).
    void Init();
    // The panel is hidden at start: opacity 0.
    virtual void OnInit();
    // Fades to opaque over fadeInTime, then runs done.
    virtual void OnShowView(std::function<void()> done);
    // Fades to transparent over fadeOutTIme, then runs done.
    virtual void OnHideView(std::function<void()> done);
    // A panel's registration step shared by views and dialogs: the first animation on or below the
    // panel's node is initialised and returned (none when it has none), and every translator below it,
    // inactive ones too, is initialised.
    static BaseViewAnimation* InitPanel(eng::Node& panel);
    // Whether an entrance or exit is running.
    virtual bool IsAnimating() const { return fade_.active(); }

    void Reflect(eng::Reflector& r) override;  // fadeInTime, fadeOutTIme

protected:
    // Stops the running fade without its completion.
    void StopFade() { fade_.Kill(); }

private:
    // Fades the group to alpha over seconds, stopping the fade under way; done at its end.
    void FadeTo(float alpha, float seconds, std::function<void()> done);
    eng::TweenHandle fade_;  // the entrance or exit under way
};

}  // namespace orbitwing
