#pragma once
// Draws one root canvas for one view: its nodes in pre-order (later on top, as taps see them), each
// graphic faded by the canvas groups above it and clipped to the RectMasks above it (a screen
// rectangle handed to the backend), a shine effect drawn additively over its node's rectangle.
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderView.h"

namespace eng {

class Canvas;

class CanvasDrawer {
public:
    // False when the canvas drew nothing.
    static bool Draw(const Canvas& canvas, const RenderView& view, DrawBatcher& out);
};

}  // namespace eng
