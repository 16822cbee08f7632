/*
 * Registers the blank dialog; the class adds nothing to BaseDialog.
 */
#include "game/ui/EffectDialog.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(EffectDialog);

}  // namespace orbitwing
