/*
 * Registers the counter's button and text for reflection; ResourceTopBar drives both.
 */
#include "game/ui/ResourceBar.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(ResourceBar);

void ResourceBar::Reflect(eng::Reflector& r) {
    r("btn", btn);
    r("txt", txt);
}

}  // namespace orbitwing
