/*
 * Registers the recolouring component and exposes its two blend factors and its effect colour to
 * reflection.
 */
#include "engine/ui/ColorEffect.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(ColorEffect);

void ColorEffect::Reflect(Reflector& r) {
    r("colorFactor", colorFactor);
    r("effectColor", effectColor);
    r("greyFactor", greyFactor);
}

}  // namespace eng
