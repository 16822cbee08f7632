/*
 * Registers the mask component, which has no fields to reflect.
 */
#include "engine/ui/RectMask.h"

#include "engine/reflect/ComponentRegistry.h"

namespace eng {

ENG_COMPONENT(RectMask);

}  // namespace eng
