#pragma once
// A button that tells a press from a drag: besides the ordinary click it reports the press
// (onPointerDown) and the release (onPointerUp), the release only when the pointer lies within
// ignoreRange screen pixels of where it went down (a longer move was a scroll, not a press).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/Button.h"

namespace orbitwing {

class QButton : public eng::Button {
public:
    eng::Event<> onPointerDown;  // the press (hides the engine button's positional event)
    eng::Event<> onPointerUp;    // a release near the press
    eng::Vec2 mouseDownPos{};    // screen pixels of the press
    float ignoreRange = 100;     // screen pixels

    void Reflect(eng::Reflector& r) override;  // Button's, ignoreRange

protected:
    void Pressed(eng::Vec2 screen) override;
    void Released(eng::Vec2 screen) override;
};

}  // namespace orbitwing
