#pragma once
// A state that plays one skeletal animation on track 0 of its system's skeleton when entered. The system
// T holds the skeleton animation it drives in `skeAnim`. Derived states add their own Enter() and read
// `track` (for instance to move on once a one-shot animation is complete).
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/core/FSMState.h"

namespace orbitwing {

template <class T>
class SkeletonState : public FSMState {
public:
    T* sys = nullptr;
    std::string anim;
    float timeScale = 1;
    bool isLoop = false;
    bool isReverve = false;                   // plays backwards
    eng::skel::TrackEntry* track = nullptr;   // the entry set by the last OnEnter
    bool isTrackComplete = false;             // for derived states

    // Keeps the time scale it has (1 unless set before).
    void Setup(T* system, std::string animation, bool loop, bool reverse) {
        sys = system;
        anim = std::move(animation);
        isLoop = loop;
        isReverve = reverse;
    }
    void Setup(T* system, std::string animation, float scale, bool loop, bool reverse) {
        Setup(system, std::move(animation), loop, reverse);
        timeScale = scale;
    }

    void OnEnter() override {
        track = nullptr;
        if (sys && sys->skeAnim) {
            track = sys->skeAnim->state().SetAnimation(0, anim, isLoop);
            track->timeScale = timeScale;
            track->reverse = isReverve;
        }
        Enter();
    }

protected:
    // Runs after the animation was set.
    virtual void Enter() {}
};

}  // namespace orbitwing
