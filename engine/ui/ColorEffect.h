#pragma once
// Recolours the graphic on its node when drawn: colorFactor blends it towards effectColor (a glow on
// a button, 0 = none, 1 = all effect colour, its own opacity kept), greyFactor towards its own grey
// (1 = fully greyed out: a locked item). Only the look changes; colours and taps stay as they are.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace eng {

class ColorEffect : public Behaviour {
public:
    float colorFactor = 0;
    Color effectColor = Color::White();
    float greyFactor = 0;

    void Reflect(Reflector& r) override;
};

}  // namespace eng
