/*
 * Registers the blank view; the class adds nothing to BaseView.
 */
#include "game/ui/EmptyView.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(EmptyView);

}  // namespace orbitwing
