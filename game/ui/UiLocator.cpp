/*
 * Turns a tester's name for a UI element into a node, and that node into a screen point. Find
 * chooses between a path lookup and a recursive search by name, and ScreenCentre then works on the
 * node it returned. IsVisible is a separate question, as neither of the other two looks at
 * opacity.
 */
#include "game/ui/UiLocator.h"

#include "engine/object/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace orbitwing {

namespace {
eng::Node* FindByName(eng::Node& n, std::string_view name) {
    // An inactive node ends the search of its whole branch, so nothing beneath it can match.
    if (!n.activeInHierarchy()) return nullptr;
    if (n.name() == name) return &n;
    for (int i = 0; i < n.childCount(); ++i)
        if (eng::Node* hit = FindByName(*n.Child(i), name)) return hit;
    return nullptr;
}
}  // namespace

eng::Node* UiLocator::Find(eng::Node& root, std::string_view pathOrName) {
    // One slash anywhere makes it a path; the active-node test of FindByName is not applied here.
    if (pathOrName.find('/') != std::string_view::npos) return root.FindChild(pathOrName);
    return FindByName(root, pathOrName);
}

bool UiLocator::ScreenCentre(const eng::Node& node, eng::Vec2& out) {
    const eng::UiRect* rect = node.GetComponent<eng::UiRect>();
    const eng::Canvas* canvas = eng::Canvas::RootOf(node);
    if (!rect || !canvas) return false;
    // The corners are read right after, so pending layout changes must be applied first or the
    // point would be stale.
    canvas->UpdateLayout();
    eng::Vec3 c[4];
    rect->GetWorldCorners(c);
    // Corners 0 and 2 are opposite, so their average is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    out = canvas->WorldToScreen({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, (c[0].z + c[2].z) * 0.5f});
    return true;
}

bool UiLocator::IsVisible(const eng::Node& node) {
    return node.activeInHierarchy() && eng::CanvasGroup::EffectiveAlpha(node) > 0.01f;
}

}  // namespace orbitwing
