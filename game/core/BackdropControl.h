#pragma once
// What the battle and the scene flow ask of the scrolling backdrop, which lives in a later module: the
// live backdrop registers itself here while it exists, so callers reach it without including it.
#include "engine/render/Camera.h"
#include "game/core/ScrollerMode.h"

namespace orbitwing {

class BackdropControl {
public:
    virtual ~BackdropControl() = default;
    virtual void SetBehavior(ScrollerMode mode) = 0;    // the screen's way of scrolling
    virtual void SetCamera(eng::Camera* camera) = 0;    // the camera the backdrop is drawn with
    virtual void SetFastSpeed() = 0;                    // battle: the fly-in's speed, at once
    virtual void SetSlowSpeed() = 0;                    // battle: the cruising speed, at once

    // The live backdrop, none when there is none.
    static BackdropControl* current() { return current_; }

protected:
    static void SetCurrent(BackdropControl* backdrop) { current_ = backdrop; }

private:
    static inline BackdropControl* current_ = nullptr;
};

}  // namespace orbitwing
