/*
 * Edits a polygon collider's outlines by copy and swap. A path change builds a separate
 * PolygonShape and then stores it in outline_, so other holders of the old one see no change. The
 * setters call ShapeChanged after the swap, while ReflectShape swaps only when the outlines it
 * read differ.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(PolygonCollider2D);

std::shared_ptr<PolygonShape> PolygonCollider2D::OwnCopy() const {
    return outline_ ? std::make_shared<PolygonShape>(*outline_) : std::make_shared<PolygonShape>();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points) {
    if (index < 0) return;
    auto next = OwnCopy();
    // `points` may view this collider's own path(): outline_ still holds the old shape here, so
    // the view stays valid until the swap.
    next->SetPath(index, points);
    outline_ = std::move(next);
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    // A larger count appends empty outlines: going from 3 to 5 adds two.
    if (count < 0 || count == pathCount()) return;
    auto next = OwnCopy();
    next->SetPathCount(count);
    outline_ = std::move(next);
    ShapeChanged();
}

void PolygonCollider2D::SetOutline(std::shared_ptr<const PolygonShape> outline) {
    outline_ = std::move(outline);
    ShapeChanged();
}

void PolygonCollider2D::ReflectShape(Reflector& r) {
    std::vector<std::vector<Vec2>> paths;
    for (int i = 0; i < pathCount(); ++i) {
        std::span<const Vec2> p = path(i);
        paths.emplace_back(p.begin(), p.end());
    }
    r("paths", paths);
    if (!r.IsReading()) return;
    bool same = static_cast<int>(paths.size()) == pathCount();
    for (int i = 0; same && i < pathCount(); ++i) {
        std::span<const Vec2> p = path(i);
        same = std::equal(p.begin(), p.end(), paths[static_cast<size_t>(i)].begin(), paths[static_cast<size_t>(i)].end());
    }
    if (same) return;  // data without "paths", or the same outlines: keep the shared split
    auto next = std::make_shared<PolygonShape>();
    // Each SetPath splits all outlines so far again, so three paths cost 1 + 2 + 3 = 6 splits.
    for (size_t i = 0; i < paths.size(); ++i) next->SetPath(static_cast<int>(i), paths[i]);
    outline_ = std::move(next);
}

}  // namespace eng
