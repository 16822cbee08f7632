/*
 * Finds the topmost graphic under a screen point by turning the point into a ray for each canvas
 * and walking its node tree backwards. Visit returns at the first graphic that accepts the ray, so
 * the visiting order alone decides what is on top. Nothing is cached between calls.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/object/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

// One enabled group with blocksRaycasts off is enough to let rays through; dead or disabled groups
// have no say.
bool BlocksRaycasts(const Node& n) {
    for (const auto& c : n.components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->alive() && g->enabled() && !g->blocksRaycasts) return false;
    }
    return true;
}

// The ray is tested in the mask's own plane, so a rotated mask clips correctly. A mask on a node
// without a UiRect clips nothing.
bool InsideMask(const Node& n, const Ray& ray) {
    for (const auto& c : n.components()) {
        auto* m = dynamic_cast<const RectMask*>(c.get());
        if (!m || !m->alive() || !m->enabled()) continue;
        const UiRect* r = n.GetComponent<UiRect>();
        if (r && !r->Contains(ray)) return false;
    }
    return true;
}

// Reverse drawing order: children last to first (each subtree in reverse), then the node itself.
Graphic* Visit(Node& n, const Ray& ray) {
    // Failing here drops the whole subtree, so nested masks narrow each other and a child's group
    // cannot turn raycasts back on.
    if (!n.activeInHierarchy() || !BlocksRaycasts(n) || !InsideMask(n, ray)) return nullptr;
    for (int i = n.childCount() - 1; i >= 0; --i)
        if (Graphic* g = Visit(*n.Child(i), ray)) return g;
    const auto& comps = n.components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (!g || !g->alive() || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        UiRect* r = g->rect();
        Vec2 local;
        // RayToLocal must succeed first, since only then is local filled in. The rectangle's
        // bounds are not tested here; HitLocal decides.
        if (r && r->RayToLocal(ray, local) && g->HitLocal(local)) return g;
    }
    return nullptr;
}

}  // namespace

UiRaycaster::Hit UiRaycaster::Raycast(Canvas& canvas, Vec2 screen) {
    Ray ray = canvas.PointerRay(screen);
    if (Graphic* g = Visit(canvas.node(), ray)) return {g, &canvas};
    return {};
}

UiRaycaster::Hit UiRaycaster::Raycast(Vec2 screen) {
    std::vector<Canvas*> canvases;
    Canvas::InHitOrder(canvases);
    for (Canvas* c : canvases)
        if (Hit h = Raycast(*c, screen)) return h;
    return {};
}

}  // namespace eng
