#pragma once
// Clips everything below its node to its node's rectangle, for drawing and for taps (the viewport of a
// scroll view): rows scrolled out of view are neither seen nor pressed.
#include "engine/object/Behaviour.h"

namespace eng {

class RectMask : public Behaviour {
public:
    void Reflect(Reflector& /*r*/) override {}
};

}  // namespace eng
