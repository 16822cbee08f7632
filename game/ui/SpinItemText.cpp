/*
 * Looks up the text on its own node on demand and keeps it; a failed lookup is tried again on the
 * next call.
 */
#include "game/ui/SpinItemText.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(SpinItemText);

eng::Text* SpinItemText::Text() {
    if (!txt) txt = node().GetComponent<eng::Text>();
    return txt.get();
}

}  // namespace orbitwing
