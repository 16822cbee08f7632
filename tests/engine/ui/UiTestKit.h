#pragma once
// Building blocks of the UI tests: an overlay canvas at the reference size and rectangles with a
// graphic, placed by anchors like authored screens.
#include <string>

#include "engine/object/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace uitest {

// A root canvas on its own node.
inline eng::Canvas& MakeCanvas(const std::string& name, eng::CanvasRenderMode mode = eng::CanvasRenderMode::ScreenSpaceOverlay) {
    eng::Node& n = eng::Node::Create(name);
    n.AddComponent<eng::UiRect>();
    auto& c = n.AddComponent<eng::Canvas>();
    c.renderMode = mode;
    c.UpdateLayout();
    return c;
}

// A rectangle under parent, anchored at one point, with its pivot in the middle.
inline eng::UiRect& MakeRect(const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
    eng::Node& n = eng::Node::Create(name, &parent);
    auto& r = n.AddComponent<eng::UiRect>();
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return r;
}

// The same with a graphic that takes taps.
inline eng::Graphic& MakeBox(const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
    eng::UiRect& r = MakeRect(name, parent, anchor, pos, size);
    return r.node().AddComponent<eng::Graphic>();
}

}  // namespace uitest
