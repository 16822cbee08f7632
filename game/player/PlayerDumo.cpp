/*
 * Registers the marker as a component; it adds no behaviour of its own.
 */
#include "game/player/PlayerDumo.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(PlayerDumo);

}  // namespace orbitwing
