/*
 * Moves the UI rectangles of the level items under this node once, at start, and does nothing if
 * no item source is set.
 */
#include "game/ui/WorldSpaceCanvas.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace orbitwing {

ENG_COMPONENT(WorldSpaceCanvas);

void WorldSpaceCanvas::OnCreate() { canvas = node().GetComponent<eng::Canvas>(); }

void WorldSpaceCanvas::OnStart() {
    if (!levelItems) return;
    std::vector<eng::Node*> items;
    levelItems(items);
    for (eng::Node* item : items) {
        std::vector<eng::UiRect*> rects;
        // Searching from the children leaves a rectangle on the item itself in place.
        for (int i = 0; i < item->childCount(); ++i) item->Child(i)->GetComponentsInChildren(rects);
        // Moving starts only after the search, because reparenting changes the child lists being
        // walked.
        for (eng::UiRect* r : rects) r->node().SetParent(&node(), true);
    }
}

}  // namespace orbitwing
