#pragma once
// Collider outlines traced from a sprite's alpha: marching squares on the alpha threshold, then
// Douglas–Peucker simplification.
//
// Samples are pixel centres; the image is surrounded by one ring of transparent samples, so every traced
// loop is closed. Edge crossings are placed where the interpolated alpha meets the threshold (sub-pixel).
// Ambiguous saddle cells are resolved by the mean of their four corners. Segments are wound with the
// inside on one fixed side, so linking them yields outer loops and holes of opposite orientation.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Image.h"

namespace eng {

// How a sprite becomes collider paths.
struct OutlineOptions {
    uint8_t alphaThreshold = 128;  // alpha at and above which a pixel is solid
    float tolerancePixels = 1.0f;  // largest distance the simplified loop may stray from the traced one
    float minAreaPixels = 16.0f;   // loops enclosing less are specks and dropped
    bool keepHoles = false;        // colliders want only the outer loops
};

class OutlineTracer {
public:
    // Every boundary loop in pixel coordinates (y down). Outer loops run clockwise on screen
    // (positive shoelace area in y-down coordinates), holes the other way.
    static std::vector<std::vector<Vec2>> TracePixels(const Image& image, uint8_t alphaThreshold);
    // Douglas–Peucker on a closed loop; keeps at least three points of a loop that has them.
    static std::vector<Vec2> SimplifyLoop(const std::vector<Vec2>& loop, float tolerance);
    // Signed shoelace area of a closed loop in its own coordinates.
    static float SignedArea(const std::vector<Vec2>& loop);
    // Collider paths in sprite-local world units: origin at the pivot (pixels), y up, outer loops
    // counter-clockwise, largest first.
    static std::vector<std::vector<Vec2>> TraceUnits(const Image& image, Vec2 pivotPixels, float pixelsPerUnit,
                                                     const OutlineOptions& options = {});
};

}  // namespace eng
