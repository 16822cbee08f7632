#pragma once
// Places the active child rectangles of its node one after another in child order: top to bottom
// (vertical) or left to right (horizontal), with padding and spacing. Moving a child with
// SetSiblingIndex moves it in the list. Laid out again after every frame's updates, or at once with
// Rebuild(). Optionally stretches children across the list and sizes the list to hold them all (the
// content of a scroll view).
#include "engine/object/Behaviour.h"

namespace eng {

class ListLayout : public Behaviour {
public:
    enum class Axis { Vertical, Horizontal };
    enum class Align { Start, Center, End };  // across the list: left/centre/right, or bottom/centre/top

    Axis axis = Axis::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Align crossAlign = Align::Start;  // vertical lists: Start is the left edge; horizontal: the top
    bool stretchCross = false;        // children take the list's full width (height) inside the padding
    bool fitContent = false;          // the list's own height (width) becomes what the children need

    // Places the children now.
    void Rebuild();
    // Padding, children and spacing along the axis, as of the last Rebuild.
    float contentLength() const { return contentLength_; }

    void OnEnable() override { Rebuild(); }
    void OnLateUpdate() override { Rebuild(); }
    void Reflect(Reflector& r) override;

private:
    float contentLength_ = 0;
};

}  // namespace eng
