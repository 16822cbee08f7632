#pragma once
// The light band of a shine effect as pieces clipped to its element's rectangle: a band across the
// rectangle at an angle, sliding from one side (location 0) to the other (location 1), opaque in its
// middle and fading at both edges. Each piece is a convex quad with an opacity per corner.
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class ShineGeometry {
public:
    struct Piece {
        Vec2 pos[4];      // bottom-left order is not implied; corners run counter-clockwise
        float alpha[4];   // 0..1 per corner
    };
    struct Band {
        float location = 0;   // 0: just before the rectangle, 1: just past it
        float width = 0.25f;  // fraction of the rectangle's extent across the band's direction
        float softness = 1;   // fraction of each half of the band that fades out (0 = hard edges)
        float rotation = 0;   // degrees; 0 sweeps left to right with a vertical band
    };
    // Appends the band's pieces inside rect (the element's own space); nothing when it lies outside.
    static void Build(const Rect& rect, const Band& band, std::vector<Piece>& out);
};

}  // namespace eng
