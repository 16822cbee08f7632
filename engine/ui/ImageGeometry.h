#pragma once
// The quads of an image in its rectangle: one for a simple picture, up to nine for a sliced one whose
// borders keep their size while the middle stretches, and the visible part of a filled one (a bar that
// grows from one side, or a clock hand sweeping round from one edge).
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/UiQuad.h"
#include "engine/ui/UiSpriteFrame.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class ImageGeometry {
public:
    // The rectangle the picture covers: the whole rect, or with preserveAspect the largest part of it
    // with the picture's proportions, placed by the pivot (0.5 centres it).
    static Rect DrawRect(const UiSpriteFrame& frame, Rect rect, bool preserveAspect, Vec2 pivot);
    // The whole picture over the rect.
    static void Simple(const UiSpriteFrame& frame, Rect rect, std::vector<UiQuad>& out);
    // Borders shrink evenly when the rect is smaller than the two borders of an axis together.
    static void Sliced(const UiSpriteFrame& frame, Rect rect, std::vector<UiQuad>& out);
    // The part shown at amount 0..1. origin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial the edge the sweep starts from, 0 bottom, 1 right, 2 top, 3 left, turning clockwise or not.
    static void Filled(const UiSpriteFrame& frame, Rect rect, FillMethod method, int origin, float amount,
                       bool clockwise, std::vector<UiQuad>& out);
};

}  // namespace eng
