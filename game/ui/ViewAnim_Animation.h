#pragma once
// A panel that enters and leaves by authored clips instead of a fade: the clip player on the same node
// plays animIn or animOut on real time (so it runs at time scale 0); the panel takes no presses while
// a clip plays. A looping clip never ends, so its completion never comes.
#include <functional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseViewAnimation.h"

namespace orbitwing {

class ViewAnim_Animation : public BaseViewAnimation {
public:
    eng::Ref<eng::ClipPlayer> anim;  // bound by OnInit, on the same node
    std::string animIn;              // entrance clip
    std::string animOut;             // exit clip
    eng::RoutineHandle startCor;     // the entrance under way, or none
    eng::RoutineHandle endCor;       // the exit under way, or none

    // Opaque, and binds the clip player.
    void OnInit() override;
    // Plays animIn, then runs done.
    void OnShowView(std::function<void()> done) override;
    // Plays animOut, then runs done.
    void OnHideView(std::function<void()> done) override;
    bool IsAnimating() const override { return static_cast<bool>(startCor) || static_cast<bool>(endCor); }

    void Reflect(eng::Reflector& r) override;  // BaseViewAnimation's, animIn, animOut

private:
    // Stops both clip routines without their completions.
    void StopClips();
};

}  // namespace orbitwing
